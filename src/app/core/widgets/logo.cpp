#include "app/core/widgets/logo.h"

#include <QImage>
#include <QImageReader>
#include <QPixmapCache>
#include <future>

namespace pos {
namespace {

const QString kLogoFile = QStringLiteral(":/images/logo.png");

QImage decodeLogo() {
    // Named as a PNG: guessing the format would load and ask every image plugin first.
    QImageReader reader(kLogoFile, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        qWarning("could not load the logo %s: %s", qPrintable(kLogoFile),
                 qPrintable(reader.errorString()));
    return image;
}

std::shared_future<QImage>& logoDecoding() {
    static std::shared_future<QImage> decoding;
    return decoding;
}

} // namespace

void prepareLogo() {
    std::shared_future<QImage>& decoding = logoDecoding();
    if (!decoding.valid())
        decoding = std::async(std::launch::async, decodeLogo).share();
}

QPixmap logoPixmap() {
    // Pixmaps belong to the window's thread, so only the image is decoded on the worker. The
    // cache keeps the pixmap and the image is let go; should the cache evict it, it is decoded
    // again.
    QPixmap logo;
    if (!QPixmapCache::find(kLogoFile, &logo)) {
        prepareLogo();
        logo = QPixmap::fromImage(logoDecoding().get());
        logoDecoding() = {};
        QPixmapCache::insert(kLogoFile, logo);
    }
    return logo;
}

} // namespace pos
