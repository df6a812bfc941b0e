#include "support/ui/screenshots.h"

#include <QDir>
#include <QPixmap>
#include <QTest>
#include <QWidget>

namespace pos::test {

bool grabToPng(QWidget* widget, const QString& path) {
    return widget->grab().save(path, "PNG");
}

bool grabWhenAsked(QWidget* widget, const QString& fileName) {
    const QString folder = qEnvironmentVariable("POS_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return true;
    QDir().mkpath(folder);
    QTest::qWait(50);
    return grabToPng(widget, QDir(folder).filePath(fileName));
}

} // namespace pos::test
