#pragma once

#include <QUrl>

namespace pos {

// Opening an address in the system's web browser. The desktop shell installs the real one; tests
// install a recording one.
class UrlOpener {
public:
    virtual ~UrlOpener();

    // Asks the system to open `url`; false when it could not be asked.
    virtual bool openUrl(const QUrl& url) = 0;

    // Never null: without an installed opener the address only goes to the log.
    static UrlOpener* instance();
    // The opener to use from now on; nullptr goes back to the log.
    static void install(UrlOpener* opener);
};

} // namespace pos
