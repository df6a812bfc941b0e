#include "app/core/widgets/white_background.h"

#include <QWidget>

namespace pos {

void whiteBackground(QWidget* widget) {
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(widget->styleSheet() +
                          QStringLiteral("#%1{background:white}").arg(widget->objectName()));
}

} // namespace pos
