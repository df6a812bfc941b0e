#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

namespace pos {

// Loads the pictures that replies name (product images and the like) through a manager of its
// own with a disk cache, so that none of the API's headers (the token, the language) ever goes to
// the hosts that serve them. Addresses come from outside: only http and https are fetched, and a
// redirect may lead only to one of those.
class ImageLoader : public QObject {
    Q_OBJECT
public:
    // A loader that keeps its cache in `cacheDirectory`.
    explicit ImageLoader(const QString& cacheDirectory, QObject* parent = nullptr);

    // The loader of the process, caching under the user's cache location.
    static ImageLoader& instance();

    // The picture at `address`, or a null image when the address is refused, the transfer fails
    // or the bytes are no picture. A picture once loaded comes from the cache from then on.
    QCoro::Task<QImage> load(QString address);

private:
    QNetworkAccessManager* network_;
};

} // namespace pos
