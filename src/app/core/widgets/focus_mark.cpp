#include "app/core/widgets/focus_mark.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QWidget>

namespace pos {
namespace {

constexpr char kKeyboardFocus[] = "posKeyboardFocus";
const QColor kMarkColor(0x1B, 0x5E, 0x20);

class KeyboardFocusFollower : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            watched->setProperty(kKeyboardFocus, reason == Qt::TabFocusReason ||
                                                     reason == Qt::BacktabFocusReason ||
                                                     reason == Qt::ShortcutFocusReason);
            static_cast<QWidget*>(watched)->update();
        } else if (event->type() == QEvent::FocusOut) {
            watched->setProperty(kKeyboardFocus, false);
            static_cast<QWidget*>(watched)->update();
        }
        return false;
    }
};

} // namespace

void followKeyboardFocus(QWidget* widget) {
    widget->installEventFilter(new KeyboardFocusFollower(widget));
}

bool hasKeyboardFocus(const QWidget* widget) {
    return widget->hasFocus() && widget->property(kKeyboardFocus).toBool();
}

void paintFocusMark(QPainter& painter, const QRectF& bounds, qreal radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kMarkColor, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(bounds.adjusted(1, 1, -1, -1), radius, radius);
    painter.restore();
}

} // namespace pos
