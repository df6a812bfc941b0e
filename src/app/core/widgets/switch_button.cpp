#include "app/core/widgets/switch_button.h"

#include "app/core/constants/colors.h"

#include <QPainter>
#include <QStyle>

namespace pos {

SwitchButton::SwitchButton(const SwitchButtonOptions& options, QWidget* parent)
    : QAbstractButton(parent)
    , value_(options.value)
    , onChanged_(options.onChanged) {
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    connect(this, &QAbstractButton::clicked, this, &SwitchButton::toggleByUser);
}

void SwitchButton::setValue(bool value) {
    value_ = value;
    update();
}

void SwitchButton::toggleByUser() {
    const bool next = !value_;
    if (onChanged_)
        onChanged_(next);
    setValue(next);
}

void SwitchButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(1, 4, -1, -4);
    QColor trackColor = value_ ? mainColor.lighter(140) : greyColor.lighter(130);
    if (isDown())
        trackColor = trackColor.darker(110);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColor);
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);

    // The thumb sits at the line's end when on, mirrored in right-to-left screens.
    const qreal d = height() - 2;
    QRectF thumb(1, 1, d, d);
    const bool atRight = value_ != (layoutDirection() == Qt::RightToLeft);
    if (atRight)
        thumb.moveRight(width() - 1);
    painter.setBrush(value_ ? mainColor : Qt::white);
    painter.setPen(QPen(greyColor, value_ ? 0 : 1));
    painter.drawEllipse(thumb);
}

} // namespace pos
