#include "app/modules/delivery_man_orders/delivery_man_orders_view.h"

#include "app/modules/delivery_man_orders/delivery_man_orders_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

DeliveryManOrdersView::DeliveryManOrdersView()
    : PlaceholderPage(route::deliveryManOrders)
    , controller_(pos::Registry::find<DeliveryManOrdersController>()) {}
