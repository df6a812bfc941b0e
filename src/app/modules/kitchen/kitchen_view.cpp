#include "app/modules/kitchen/kitchen_view.h"

#include "app/modules/kitchen/kitchen_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

KitchenView::KitchenView()
    : PlaceholderPage(route::kitchen)
    , controller_(pos::Registry::find<KitchenController>()) {}
