#include "support/ui/screenshots.h"

#include <QDir>
#include <QPixmap>
#include <QTest>
#include <QWidget>

namespace pos::test {

bool grabToPng(QWidget* widget, const QString& path) {
    return widget->grab().save(path, "PNG");
}

bool screenshotIfAsked(QWidget* window, const QString& name) {
    const QString dir = qEnvironmentVariable("POS_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return true;
    QDir().mkpath(dir);
    QTest::qWait(150);
    return grabToPng(window, QDir(dir).filePath(name + QStringLiteral(".png")));
}

} // namespace pos::test
