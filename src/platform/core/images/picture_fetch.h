#pragma once

#include <QImage>
#include <QNetworkRequest>
#include <QUrl>
#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

namespace pos {

// Pictures come from addresses that arrive from outside: only http and https with a host.
bool isPictureAddress(const QUrl& url);

// One GET of a picture through `network`, which sends none of the API's headers. A redirect may
// lead only to another picture address. A null image when the transfer fails or the bytes are no
// picture.
QCoro::Task<QImage> fetchPicture(QNetworkAccessManager& network, QNetworkRequest request);

} // namespace pos
