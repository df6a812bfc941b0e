#include "app/core/widgets/placeholder_page.h"

#include "app/core/widgets/customized_appbar.h"
#include "app/modules/home/home_controller.h"
#include "platform/core/navigation/registry.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(const QString& routeName, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Every placeholder stands above the board; without one (a screen opened alone) there is
    // nobody to show in the bar.
    if (auto* home = pos::Registry::tryFind<HomeController>())
        layout->addWidget(new pos::CustomizedAppbar(true, home));
    auto* label = new QLabel(routeName);
    label->setObjectName(QStringLiteral("routeName"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label, 1);
}
