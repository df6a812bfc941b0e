#include "app/my_app.h"

#include <QApplication>

namespace {

// Fixed at build time until the installation settings are read at start.
const QString kAppTitleSuffix = QStringLiteral("POS");
const QString kInspectorPassword;

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The key-value store (QSettings) is ready once the application has its names.
    QCoreApplication::setOrganizationName(QStringLiteral("Tendro"));
    QCoreApplication::setApplicationName(QStringLiteral("pos"));
    MyApp::applyTheme();

    int code = 0;
    {
        MyApp window(kAppTitleSuffix, kInspectorPassword);
        window.show();
        code = QApplication::exec();
    }
    // Controllers released with the last screens are deleted before the application goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
