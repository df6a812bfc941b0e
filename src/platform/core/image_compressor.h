#pragma once

#include <QByteArray>
#include <QString>

namespace pos {

// The bytes of the image file at `path` re-encoded at `quality` (0-100): WebP where the image
// plugins can write it, JPEG otherwise. Throws std::runtime_error when the file cannot be read or
// is not an image.
QByteArray compressImageFile(const QString& path, int quality);

// The format compressImageFile writes: "webp" or "jpeg".
QByteArray compressedImageFormat();

} // namespace pos
