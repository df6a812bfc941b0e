#include "app/core/widgets/floating_button.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/interface_fonts.h"

#include <QEvent>

namespace pos {
namespace {

constexpr int kButtonSize = 56;
constexpr int kButtonMargin = 16;

} // namespace

FloatingButton::FloatingButton(const QString& icon, std::function<void()> onTap, QWidget* parent)
    : QToolButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setIcon(materialIcon(icon, Qt::white));
    setIconSize({24, 24});
    setFixedSize(kButtonSize, kButtonSize);
    setStyleSheet(QStringLiteral("QToolButton{background:%1;border:none;border-radius:%2px}")
                      .arg(mainColor.name())
                      .arg(kButtonSize / 2));
    connect(this, &QToolButton::clicked, this, std::move(onTap));
    parent->installEventFilter(this);
    place();
}

int FloatingButton::reservedHeight() {
    return kButtonSize + 2 * kButtonMargin;
}

bool FloatingButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        place();
    return QToolButton::eventFilter(watched, event);
}

void FloatingButton::place() {
    const QRect area = parentWidget()->rect();
    const int x = layoutDirection() == Qt::RightToLeft ? area.left() + kButtonMargin
                                                       : area.right() - kButtonMargin - kButtonSize;
    move(x, area.bottom() - kButtonMargin - kButtonSize);
    raise();
}

} // namespace pos
