#include "app/modules/users/users_view.h"

#include "app/modules/users/users_controller.h"
#include "platform/core/navigation/registry.h"

UsersView::UsersView()
    : PlaceholderPage(QStringLiteral("/users"))
    , controller_(pos::Registry::find<UsersController>()) {}
