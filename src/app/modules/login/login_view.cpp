#include "app/modules/login/login_view.h"

#include "app/modules/login/login_controller.h"
#include "platform/core/navigation/registry.h"

LoginView::LoginView()
    : PlaceholderPage(QStringLiteral("/login"))
    , controller_(pos::Registry::find<LoginController>()) {}
