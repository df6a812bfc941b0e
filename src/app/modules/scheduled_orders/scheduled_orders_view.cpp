#include "app/modules/scheduled_orders/scheduled_orders_view.h"

#include "app/modules/scheduled_orders/scheduled_orders_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

ScheduledOrdersView::ScheduledOrdersView()
    : PlaceholderPage(route::scheduledOrders)
    , controller_(pos::Registry::find<ScheduledOrdersController>()) {}
