#include "app/core/widgets/bar_screen.h"

#include "app/core/widgets/customized_appbar.h"
#include "app/core/widgets/white_background.h"

#include <QVBoxLayout>

namespace pos {

QVBoxLayout* barScreen(QWidget* screen) {
    whiteBackground(screen);
    auto* column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new CustomizedAppbar(true));
    return column;
}

} // namespace pos
