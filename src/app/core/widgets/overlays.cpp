#include "app/core/widgets/overlays.h"

#include <QApplication>
#include <QWidget>

namespace pos {
namespace {

QWidget* windowOf(QWidget* context) {
    if (context)
        return context->window();
    if (QWidget* active = QApplication::activeWindow())
        return active;
    const auto tops = QApplication::topLevelWidgets();
    return tops.isEmpty() ? nullptr : tops.first();
}

void present(QWidget* content, QWidget* context, bool sheet) {
    QWidget* window = windowOf(context);
    content->setParent(window);
    content->setAutoFillBackground(true);
    if (window) {
        const int top = sheet ? window->height() / 2 : 0;
        content->setGeometry(0, top, window->width(), window->height() - top);
    }
    content->show();
}

} // namespace

void showInDialog(QWidget* content, QWidget* context) {
    present(content, context, false);
}

void showInBottomSheet(QWidget* content, QWidget* context) {
    present(content, context, true);
}

void closeOverlayOf(QWidget* content) {
    content->deleteLater();
}

} // namespace pos
