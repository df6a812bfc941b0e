#include "platform/core/images/picture_fetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <qcoro/qcoronetworkreply.h>

namespace pos {
namespace {

constexpr int kMaxRedirects = 5;

// The reply goes when control returns to the loop, unless its manager took it along already.
struct ReplyRelease {
    QPointer<QNetworkReply> reply;
    ~ReplyRelease() {
        if (reply)
            reply->deleteLater();
    }
};

} // namespace

bool isPictureAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QCoro::Task<QImage> fetchPicture(QNetworkAccessManager& network, QNetworkRequest request) {
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    QNetworkReply* raw = network.get(request);
    const ReplyRelease release{raw};
    QObject::connect(raw, &QNetworkReply::redirected, raw, [raw](const QUrl& target) {
        if (isPictureAddress(target))
            Q_EMIT raw->redirectAllowed();
        else
            raw->abort();
    });
    co_await qCoro(raw).waitForFinished();
    if (!release.reply || raw->error() != QNetworkReply::NoError)
        co_return QImage();
    QImage image;
    image.loadFromData(raw->readAll());
    co_return image;
}

} // namespace pos
