#include "platform/core/image_compressor.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <stdexcept>

namespace pos {

QByteArray compressedImageFormat() {
    static const QByteArray format = QImageWriter::supportedImageFormats().contains("webp")
                                         ? QByteArrayLiteral("webp")
                                         : QByteArrayLiteral("jpeg");
    return format;
}

QByteArray compressImageFile(const QString& path, int quality) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the image file cannot be read: " +
                                 file.errorString().toStdString());
    QImage image;
    if (!image.loadFromData(file.readAll()))
        throw std::runtime_error("the file is not an image");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, compressedImageFormat());
    writer.setQuality(quality);
    if (!writer.write(image))
        throw std::runtime_error("the image cannot be compressed: " +
                                 writer.errorString().toStdString());
    return bytes;
}

} // namespace pos
