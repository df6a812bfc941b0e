#include "app/core/widgets/network_image.h"

#include <QPointer>

namespace pos {

NetworkImage::NetworkImage(const QString& address, QSize size, const QIcon& placeholder,
                           ImageLoader& loader, QWidget* parent)
    : QLabel(parent)
    , size_(size) {
    setFixedSize(size);
    setAlignment(Qt::AlignCenter);
    setPixmap(placeholder.pixmap(size));
    fetch(address, loader);
}

QCoro::Task<> NetworkImage::fetch(QString address, ImageLoader& loader) {
    QPointer<NetworkImage> guard(this);
    const QImage image = co_await loader.load(std::move(address));
    if (!guard)
        co_return;
    if (!image.isNull()) {
        setPixmap(QPixmap::fromImage(
            image.scaled(size_, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)));
        showsPicture_ = true;
    }
    Q_EMIT settled();
}

} // namespace pos
