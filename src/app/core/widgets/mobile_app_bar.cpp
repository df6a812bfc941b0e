#include "app/core/widgets/mobile_app_bar.h"

#include "app/core/constants/colors.h"
#include "app/core/functions/refresh_board.h"
#include "app/core/widgets/bar_parts.h"
#include "app/core/widgets/logo.h"
#include "app/services/session/signed_in_state.h"
#include "platform/core/task_launcher.h"

#include <QHBoxLayout>
#include <QLabel>

namespace pos {

MobileAppBar::MobileAppBar(std::function<void()> openEndDrawer, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("mobileAppBar"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#mobileAppBar{background:white}"));
    setFixedHeight(56);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(8, 0, 8, 0);
    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("logo"));
    logo->setPixmap(logoPixmap(56));
    line->addWidget(logo);
    line->addStretch(1);
    // The signed-in state is looked up at each refresh: the bar may outlive the one it was drawn
    // with.
    line->addWidget(barIconButton(QStringLiteral("refresh"), mainColor, [] {
        launch(refreshBoard(SignedInState::tryCurrent()), "refresh");
    }));
    if (openEndDrawer) {
        QToolButton* menu =
            barIconButton(QStringLiteral("menu"), mainColor, std::move(openEndDrawer));
        menu->setObjectName(QStringLiteral("openDrawer"));
        line->addWidget(menu);
    }
}

QSize MobileAppBar::sizeHint() const {
    return {QWidget::sizeHint().width(), 56};
}

} // namespace pos
