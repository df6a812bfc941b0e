// The application's module, which the program loads and runs (main.cpp).
#include "app/app_start.h"
#include "app/first_paint_report.h"
#include "platform/core/local_time_zone.h"

#include <QApplication>

extern "C" Q_DECL_EXPORT int posRun(int argc, char** argv) {
    pos::readLocalTimeZoneOnce();
    QApplication app(argc, argv);
    // The key-value store (QSettings) is ready once the application has its names.
    QCoreApplication::setOrganizationName(QStringLiteral("Tendro"));
    QCoreApplication::setApplicationName(QStringLiteral("pos"));
    return pos::runApplication(pos::reportFirstPaintWhenAsked);
}
