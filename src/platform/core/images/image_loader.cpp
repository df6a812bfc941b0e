#include "platform/core/images/image_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPointer>
#include <QStandardPaths>
#include <memory>
#include <qcoro/qcoronetworkreply.h>

namespace pos {
namespace {

constexpr int kMaxRedirects = 5;

struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, ReplyDeleter>;

QNetworkRequest pictureRequest(const QUrl& url, QNetworkRequest::CacheLoadControl cache) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, cache);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    return request;
}

} // namespace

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

bool ImageLoader::acceptsAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QCoro::Task<QImage> ImageLoader::load(QString address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!acceptsAddress(url))
        co_return QImage();
    QPointer<ImageLoader> guard(this);

    // Whatever the cache holds is good enough for a picture; only a miss goes to the network.
    for (const auto cache : {QNetworkRequest::AlwaysCache, QNetworkRequest::PreferNetwork}) {
        ReplyPtr reply(network_->get(pictureRequest(url, cache)));
        QNetworkReply* raw = reply.get();
        connect(raw, &QNetworkReply::redirected, raw, [raw](const QUrl& target) {
            if (acceptsAddress(target))
                Q_EMIT raw->redirectAllowed();
            else
                raw->abort();
        });
        co_await qCoro(raw).waitForFinished();
        if (!guard)
            co_return QImage();
        if (raw->error() != QNetworkReply::NoError)
            continue;
        QImage image;
        image.loadFromData(raw->readAll());
        if (!image.isNull())
            co_return image;
    }
    co_return QImage();
}

} // namespace pos
