#include "app/modules/order_details/order_details_view.h"

#include "app/modules/order_details/order_details_controller.h"
#include "platform/core/navigation/registry.h"

OrderDetailsView::OrderDetailsView()
    : PlaceholderPage(QStringLiteral("/order-details"))
    , controller_(pos::Registry::find<OrderDetailsController>()) {}
