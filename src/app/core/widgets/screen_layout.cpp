#include "app/core/widgets/screen_layout.h"

#include "app/core/functions/layout.h"

#include <QApplication>
#include <QWidget>

namespace pos {
namespace {

const QWidget* currentWindow() {
    if (const QWidget* active = QApplication::activeWindow())
        return active;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->isWindow())
            return top;
    }
    return nullptr;
}

} // namespace

bool isMobile(const QWidget* context) {
    const QWidget* measured = context ? context : currentWindow();
    return measured && isMobileWidth(measured->width());
}

} // namespace pos
