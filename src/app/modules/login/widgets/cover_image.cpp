#include "app/modules/login/widgets/cover_image.h"

#include <QPainter>
#include <utility>

CoverImage::CoverImage(std::function<QPixmap()> image, QWidget* parent)
    : QWidget(parent)
    , source_(std::move(image)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CoverImage::paintEvent(QPaintEvent*) {
    if (!asked_ && source_) {
        asked_ = true;
        image_ = source_();
    }
    if (image_.isNull() || width() <= 0 || height() <= 0)
        return;
    const QSize scaled = image_.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
    const qreal factor = qreal(image_.width()) / scaled.width();
    // The part of the image that lands on the widget, centred.
    const QRectF source((scaled.width() - width()) / 2.0 * factor,
                        (scaled.height() - height()) / 2.0 * factor, width() * factor,
                        height() * factor);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(rect()), image_, source);
}

void CoverImage::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    image_ = QPixmap();
    asked_ = false;
}
