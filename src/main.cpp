#include "app/app_start.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The key-value store (QSettings) is ready once the application has its names.
    QCoreApplication::setOrganizationName(QStringLiteral("Tendro"));
    QCoreApplication::setApplicationName(QStringLiteral("pos"));
    return pos::runApplication();
}
