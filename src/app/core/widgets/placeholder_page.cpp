#include "app/core/widgets/placeholder_page.h"

#include "app/core/widgets/customized_appbar.h"
#include "app/services/session/signed_in_state.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(const QString& routeName, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Every placeholder stands above the board; without a sign-in (a screen opened alone) there
    // is nobody to show in the bar.
    if (SignedInState::tryCurrent())
        layout->addWidget(new pos::CustomizedAppbar(true));
    auto* label = new QLabel(routeName);
    label->setObjectName(QStringLiteral("routeName"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label, 1);
}
