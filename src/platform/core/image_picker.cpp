#include "platform/core/image_picker.h"

namespace pos {

namespace {

class NoPicker final : public ImagePicker {
public:
    QCoro::Task<std::optional<QString>> pickImage(ImageRequest) override { co_return std::nullopt; }
};

ImagePicker*& installed() {
    static ImagePicker* picker = nullptr;
    return picker;
}

} // namespace

ImagePicker::~ImagePicker() = default;

ImagePicker* ImagePicker::instance() {
    static NoPicker fallback;
    return installed() ? installed() : &fallback;
}

void ImagePicker::install(ImagePicker* picker) {
    installed() = picker;
}

} // namespace pos
