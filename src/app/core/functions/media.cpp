#include "app/core/functions/media.h"

#include "platform/core/image_picker.h"

#include <qcoro/qcorotask.h>

QCoro::Task<std::optional<QString>> Media::galleryImage() {
    co_return co_await pos::ImagePicker::instance()->pickImage(
        pos::ImageRequest{.maxWidth = 640, .maxHeight = 480, .quality = 50});
}
