#include "platform/ui/desktop_url_opener.h"

#include <QDesktopServices>

namespace pos {

bool DesktopUrlOpener::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

} // namespace pos
