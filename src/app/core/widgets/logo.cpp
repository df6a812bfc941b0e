#include "app/core/widgets/logo.h"

#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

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
    // Converted here, in place, to the format a pixmap draws from: the window's thread then
    // takes the pixels over as they are instead of converting a copy. On a thread of the pool the
    // conversion stays on that thread instead of starting more.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

QFuture<QImage>& logoDecoding() {
    static QFuture<QImage> decoding;
    return decoding;
}

} // namespace

void prepareLogo() {
    QFuture<QImage>& decoding = logoDecoding();
    if (!decoding.isValid())
        decoding = QtConcurrent::run(decodeLogo);
}

QPixmap logoPixmap() {
    // Pixmaps belong to the window's thread, so only the image is decoded on the worker. The
    // decoding is let go before its pixels are taken over, so that they are not copied.
    QImage image = logoDecoding().isValid() ? logoDecoding().result() : decodeLogo();
    logoDecoding() = {};
    return QPixmap::fromImage(std::move(image));
}

QPixmap logoPixmap(int height) {
    static QHash<int, QPixmap> scaled;
    if (const auto found = scaled.constFind(height); found != scaled.constEnd())
        return *found;
    return *scaled.insert(
        height, QPixmap::fromImage(decodeLogo().scaledToHeight(height, Qt::SmoothTransformation)));
}

} // namespace pos
