#pragma once

#include "platform/core/image_picker.h"

#include <QPointer>

class QWidget;

namespace pos {

// The operating system's file chooser, opened without blocking over `parent`.
class FileDialogImagePicker final : public ImagePicker {
public:
    explicit FileDialogImagePicker(QWidget* parent = nullptr);

    QCoro::Task<std::optional<QString>> pickImage(ImageRequest request) override;

private:
    QPointer<QWidget> parent_;
};

} // namespace pos
