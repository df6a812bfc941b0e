#include "platform/core/image_picker.h"

#include "platform/core/installed_service.h"

#include <qcoro/qcorotask.h>

namespace pos {

namespace {

class NoPicker final : public ImagePicker {
public:
    QCoro::Task<std::optional<QString>> pickImage(ImageRequest) override { co_return std::nullopt; }
};

} // namespace

ImagePicker::~ImagePicker() {
    InstalledService<ImagePicker>::forget(this);
}

ImagePicker* ImagePicker::instance() {
    return InstalledService<ImagePicker>::current<NoPicker>();
}

void ImagePicker::install(ImagePicker* picker) {
    InstalledService<ImagePicker>::install(picker);
}

} // namespace pos
