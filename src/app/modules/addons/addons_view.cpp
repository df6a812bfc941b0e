#include "app/modules/addons/addons_view.h"

#include "app/modules/addons/addons_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

AddonsView::AddonsView()
    : PlaceholderPage(route::addons)
    , controller_(pos::Registry::find<AddonsController>()) {}
