#include "app/desktop_services.h"
#include "app/my_app.h"
#include "platform/core/installation_settings.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The key-value store (QSettings) is ready once the application has its names.
    QCoreApplication::setOrganizationName(QStringLiteral("Tendro"));
    QCoreApplication::setApplicationName(QStringLiteral("pos"));
    MyApp::applyTheme();

    int code = 0;
    const QString refusal = pos::loadInstallationSettings(QCoreApplication::arguments());
    // Without usable settings there is nothing to talk to: say why and do nothing else.
    if (!refusal.isEmpty())
        return MyApp::refuseToStart(refusal);
    {
        const pos::InstallationSettings& settings = pos::installationSettings();
        MyApp window(settings.appTitleSuffix, settings.inspectorPassword);
        // Each service forgets its installation as it goes at the end of this scope.
        const pos::InstalledDesktopServices services = pos::installDesktopServices(window);
        window.show();
        code = QApplication::exec();
    }
    // Controllers released with the last screens are deleted before the application goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
