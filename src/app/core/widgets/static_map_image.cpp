#include "app/core/widgets/static_map_image.h"

#include <QPainter>
#include <QPointer>

namespace pos {
namespace {

// A drag of the window's edge sends one request, not one per step.
constexpr int kSettleMilliseconds = 150;

} // namespace

StaticMapImage::StaticMapImage(StaticMapRequest map, StaticMapLoader& loader, QWidget* parent)
    : QWidget(parent)
    , map_(std::move(map))
    , loader_(loader) {
    setObjectName(QStringLiteral("staticMap"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, [this] {
        if (size() != asked_ && !size().isEmpty())
            fetch();
    });
}

void StaticMapImage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    settle_.start();
}

QCoro::Task<> StaticMapImage::fetch() {
    QPointer<StaticMapImage> guard(this);
    const quint64 load = ++latest_;
    asked_ = size();
    StaticMapRequest request = map_;
    request.size = size();
    request.pixelRatio = devicePixelRatioF();
    QImage picture = co_await loader_.load(std::move(request));
    if (!guard || load != latest_)
        co_return;
    if (!picture.isNull()) {
        picture_ = std::move(picture);
        update();
    }
    Q_EMIT settled();
}

void StaticMapImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    const QSizeF shown = picture_.deviceIndependentSize().scaled(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                        shown);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture_);
}

} // namespace pos
