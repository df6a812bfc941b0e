#include "support/ui/screenshots.h"

#include <QPixmap>
#include <QTest>
#include <QWidget>

namespace pos::test {

bool grabToPng(QWidget* widget, const QString& path) {
    return widget->grab().save(path, "PNG");
}

void screenshotIfAsked(QWidget* window, const QString& name) {
    const QString dir = qEnvironmentVariable("POS_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QTest::qWait(150);
    grabToPng(window, dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace pos::test
