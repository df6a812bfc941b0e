/*
 * Hands the users route to the page's base and finds its UsersController in the registry.
 */
#include "app/modules/users/users_view.h"

#include "app/modules/users/users_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

UsersView::UsersView()
    : PlaceholderPage(route::users)
    , controller_(pos::Registry::find<UsersController>()) {}
