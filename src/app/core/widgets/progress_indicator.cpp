#include "app/core/widgets/progress_indicator.h"

#include "app/core/constants/colors.h"

#include <QPainter>
#include <QTimerEvent>

namespace pos {
namespace {

constexpr int kSide = 40;
constexpr int kStroke = 4;
constexpr int kStepDegrees = 12;
constexpr int kFrameMs = 33;

} // namespace

ProgressIndicator::ProgressIndicator(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("progressIndicator"));
    setFixedSize(kSide, kSide);
}

QSize ProgressIndicator::sizeHint() const {
    return {kSide, kSide};
}

void ProgressIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(mainColor, kStroke);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const QRectF ring = QRectF(rect()).adjusted(kStroke, kStroke, -kStroke, -kStroke);
    // Qt measures arcs in sixteenths of a degree, counter-clockwise.
    painter.drawArc(ring, -angle_ * 16, 270 * 16);
}

void ProgressIndicator::timerEvent(QTimerEvent* event) {
    if (event->timerId() != turn_.timerId())
        return QWidget::timerEvent(event);
    angle_ = (angle_ + kStepDegrees) % 360;
    update();
}

void ProgressIndicator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    turn_.start(kFrameMs, this);
}

void ProgressIndicator::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    turn_.stop();
}

} // namespace pos
