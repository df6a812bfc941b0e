#include "catalogue_window.h"

#include "support/ui/screenshots.h"

#include <QCoreApplication>
#include <QTest>

namespace catalogue {

bool CatalogueWindow::screenshot(const QString& name) {
    const QString dir = qEnvironmentVariable("POS_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return false;
    // Let the chart grow in and the overlays settle.
    QTest::qWait(400);
    QCoreApplication::processEvents();
    return pos::test::grabToPng(&app.window(),
                                dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace catalogue
