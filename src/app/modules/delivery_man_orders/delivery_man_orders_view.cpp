#include "app/modules/delivery_man_orders/delivery_man_orders_view.h"

#include "app/modules/delivery_man_orders/delivery_man_orders_controller.h"
#include "platform/core/navigation/registry.h"

DeliveryManOrdersView::DeliveryManOrdersView()
    : PlaceholderPage(QStringLiteral("/delivery-man-orders"))
    , controller_(pos::Registry::find<DeliveryManOrdersController>()) {}
