#include "app/core/widgets/default_alert.h"

#include "platform/ui/overlay_host.h"

#include <QWidget>

pos::Overlay* showDefaultAlert(QWidget* content) {
    pos::OverlayHost* host = pos::OverlayHost::instance();
    if (host == nullptr) {
        delete content;
        return nullptr;
    }
    return host->showDialog(content, true);
}
