#pragma once

#include <memory>

class QWidget;

namespace pos {

// The program's own implementations of the services that controllers and bars call without
// knowing about windows: the browser, the image file dialog, sound, the new-order alert, the
// printing window, the board's dialogs and the printer. They stay installed while the returned
// object lives, and uninstall themselves as it goes.
class DesktopServices;

struct DesktopServicesDeleter {
    void operator()(DesktopServices* services) const;
};
using InstalledDesktopServices = std::unique_ptr<DesktopServices, DesktopServicesDeleter>;

InstalledDesktopServices installDesktopServices(QWidget& window);

} // namespace pos
