#include "app/modules/new_order/new_order_view.h"

#include "app/modules/new_order/new_order_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

NewOrderView::NewOrderView()
    : PlaceholderPage(route::newOrder)
    , controller_(pos::Registry::find<NewOrderController>()) {}
