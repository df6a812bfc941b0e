#include "support/ui/screenshots.h"

#include <QPixmap>
#include <QWidget>

namespace pos::test {

bool grabToPng(QWidget* widget, const QString& path) {
    return widget->grab().save(path, "PNG");
}

} // namespace pos::test
