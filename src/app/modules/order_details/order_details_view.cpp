#include "app/modules/order_details/order_details_view.h"

#include "app/modules/order_details/order_details_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

OrderDetailsView::OrderDetailsView()
    : PlaceholderPage(route::orderDetails)
    , controller_(pos::Registry::find<OrderDetailsController>()) {}
