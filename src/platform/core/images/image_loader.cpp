#include "platform/core/images/image_loader.h"

#include "platform/core/images/picture_fetch.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QPointer>
#include <QStandardPaths>

namespace pos {

ImageLoader::ImageLoader(const QString& cacheDirectory, QObject* parent)
    : QObject(parent)
    , network_(new QNetworkAccessManager(this)) {
    auto* cache = new QNetworkDiskCache(network_);
    cache->setCacheDirectory(cacheDirectory);
    network_->setCache(cache);
}

ImageLoader& ImageLoader::instance() {
    static QPointer<ImageLoader> loader;
    if (!loader) {
        const QString root = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        loader = new ImageLoader(QDir(root).filePath(QStringLiteral("images")),
                                 QCoreApplication::instance());
    }
    return *loader;
}

QCoro::Task<QImage> ImageLoader::load(QString address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!isPictureAddress(url))
        co_return QImage();
    QPointer<ImageLoader> guard(this);

    // Whatever the cache holds is good enough for a picture; only a miss goes to the network.
    for (const auto cache : {QNetworkRequest::AlwaysCache, QNetworkRequest::PreferNetwork}) {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, cache);
        QImage image = co_await fetchPicture(*network_, request);
        if (!guard)
            co_return QImage();
        if (!image.isNull())
            co_return image;
    }
    co_return QImage();
}

} // namespace pos
