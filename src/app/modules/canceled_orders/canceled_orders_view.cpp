#include "app/modules/canceled_orders/canceled_orders_view.h"

#include "app/modules/canceled_orders/canceled_orders_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

CanceledOrdersView::CanceledOrdersView()
    : PlaceholderPage(route::canceledOrders)
    , controller_(pos::Registry::find<CanceledOrdersController>()) {}
