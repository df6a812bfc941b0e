#include "app/app_start.h"

#include "app/desktop_services.h"
#include "app/my_app.h"
#include "platform/core/installation_settings.h"

#include <QApplication>

namespace pos {

int runApplication(const std::function<void(MyApp&)>& shown) {
    MyApp::applyTheme();
    const QString refusal = loadInstallationSettings(QCoreApplication::arguments());
    // Without usable settings there is nothing to talk to: say why and do nothing else.
    if (!refusal.isEmpty())
        return MyApp::refuseToStart(refusal);
    int code = 0;
    {
        const InstallationSettings& settings = installationSettings();
        MyApp window(settings.appTitleSuffix, settings.inspectorPassword);
        // Each service forgets its installation as it goes at the end of this scope.
        const InstalledDesktopServices services = installDesktopServices(window);
        window.show();
        if (shown)
            shown(window);
        code = QApplication::exec();
    }
    // Controllers released with the last screens are deleted before the application goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

} // namespace pos
