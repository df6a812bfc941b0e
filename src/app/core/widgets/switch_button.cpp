#include "app/core/widgets/switch_button.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/focus_mark.h"

#include <QPainter>

namespace pos {

SwitchButton::SwitchButton(const SwitchButtonOptions& options, QWidget* parent)
    : QAbstractButton(parent)
    , value_(options.value)
    , held_(options.held)
    , onChanged_(options.onChanged) {
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    followKeyboardFocus(this);
    connect(this, &QAbstractButton::clicked, this, &SwitchButton::toggleByUser);
}

void SwitchButton::setValue(bool value) {
    waiting_ = false;
    value_ = value;
    update();
}

void SwitchButton::toggleByUser() {
    if (waiting_) // one wish at a time: a double tap sends one request
        return;
    const bool next = !value_;
    if (held_) {
        waiting_ = true;
        if (onChanged_)
            onChanged_(next);
        update();
        return;
    }
    if (onChanged_)
        onChanged_(next);
    setValue(next);
}

void SwitchButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintSwitch(painter, rect(), value_, isDown() || waiting_, isEnabled(), layoutDirection());
    if (hasKeyboardFocus(this))
        paintFocusMark(painter, QRectF(rect()), height() / 2.0);
}

void paintSwitch(QPainter& painter, const QRectF& bounds, bool on, bool down, bool enabled,
                 Qt::LayoutDirection direction) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (!enabled)
        painter.setOpacity(0.5);
    const QRectF track = bounds.adjusted(1, 4, -1, -4);
    QColor trackColor = on ? mainColor.lighter(140) : greyColor.lighter(130);
    if (down)
        trackColor = trackColor.darker(110);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColor);
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);

    const qreal d = bounds.height() - 2;
    QRectF thumb(bounds.left() + 1, bounds.top() + 1, d, d);
    if (on != (direction == Qt::RightToLeft))
        thumb.moveRight(bounds.right() - 1);
    painter.setBrush(on ? mainColor : Qt::white);
    painter.setPen(QPen(greyColor, on ? 0 : 1));
    painter.drawEllipse(thumb);
    painter.restore();
}

} // namespace pos
