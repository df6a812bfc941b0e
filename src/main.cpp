#include "app/my_app.h"
#include "platform/core/installation_settings.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The key-value store (QSettings) is ready once the application has its names.
    QCoreApplication::setOrganizationName(QStringLiteral("Tendro"));
    QCoreApplication::setApplicationName(QStringLiteral("pos"));
    const QString refusal = pos::loadInstallationSettings(QCoreApplication::arguments());
    if (!refusal.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(refusal));
        return 1;
    }
    MyApp::applyTheme();

    int code = 0;
    {
        const auto& settings = pos::installationSettings();
        MyApp window(settings.appTitleSuffix, settings.inspectorPassword);
        window.show();
        code = QApplication::exec();
    }
    // Controllers released with the last screens are deleted before the application goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
