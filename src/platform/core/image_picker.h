#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcorofwd.h>

namespace pos {

// What the caller asks of the picked image: its largest size and its encoding quality (0-100).
struct ImageRequest {
    int maxWidth = 0;
    int maxHeight = 0;
    int quality = 100;
};

// Letting the user choose one image file. The desktop shell installs a file chooser; tests install
// a scripted one. Choosing never blocks the event loop.
class ImagePicker {
public:
    virtual ~ImagePicker();

    // The chosen file's path, or none when the user cancels.
    virtual QCoro::Task<std::optional<QString>> pickImage(ImageRequest request) = 0;

    // Never null: without an installed picker every choice is cancelled.
    static ImagePicker* instance();
    static void install(ImagePicker* picker);
};

} // namespace pos
