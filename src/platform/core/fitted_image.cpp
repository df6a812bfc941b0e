#include "platform/core/fitted_image.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryFile>

namespace pos {

QString fittedImageFile(const QString& path, const ImageRequest& request) {
    QImageReader reader(path);
    const QSize size = reader.size();
    const QSize limit(request.maxWidth, request.maxHeight);
    if (!size.isValid() || limit.isEmpty() ||
        (size.width() <= limit.width() && size.height() <= limit.height()))
        return path;
    QImage image = reader.read();
    if (image.isNull())
        return path;
    image = image.scaled(limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QTemporaryFile copy(QDir::temp().filePath(QStringLiteral("picked-XXXXXX.jpg")));
    copy.setAutoRemove(false);
    if (!copy.open() || !image.save(&copy, "jpeg", request.quality))
        return path;
    return copy.fileName();
}

} // namespace pos
