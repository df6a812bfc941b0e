#include "app/modules/home/home_view.h"

#include "app/core/widgets/customized_appbar.h"
#include "app/core/widgets/screen_layout.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/home/widgets/home_desktop.h"
#include "app/modules/home/widgets/home_mobile.h"
#include "app/services/session/signed_in_state.h"
#include "platform/core/navigation/registry.h"

#include <QVBoxLayout>

namespace {

QWidget* wideScreen(HomeController& home) {
    auto* screen = new QWidget;
    screen->setObjectName(QStringLiteral("homeWide"));
    screen->setAttribute(Qt::WA_StyledBackground);
    screen->setStyleSheet(QStringLiteral("#homeWide{background:white}"));
    auto* column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new pos::CustomizedAppbar(true));
    column->addWidget(new HomeDesktop(home), 1);
    return screen;
}

} // namespace

HomeView::HomeView()
    : controller_(pos::Registry::find<HomeController>()) {
    setObjectName(QStringLiteral("homeView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Not yet in its window: the window the user works in decides the first layout.
    build(pos::isMobile());
}

void HomeView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    followWindow();
}

// A board under another screen is not resized with the window: it catches up when it shows.
void HomeView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    followWindow();
}

void HomeView::followWindow() {
    // A board whose session has gone is on its way out (a sign-out, the stack cleared): it keeps
    // the layout it has, since a new one would read menus for nobody.
    if (SignedInState::tryCurrent() == nullptr)
        return;
    const bool narrow = pos::isMobile(window());
    if (narrow != narrow_)
        build(narrow);
}

void HomeView::build(bool narrow) {
    delete body_;
    narrow_ = narrow;
    body_ = narrow ? static_cast<QWidget*>(new HomeMobile) : wideScreen(*controller_);
    layout()->addWidget(body_);
    // Laid out and shown now rather than when control returns, so that the new layout is what
    // the window shows from the resize on.
    layout()->activate();
    body_->show();
}
