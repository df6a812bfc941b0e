#include "app/modules/canceled_orders/canceled_orders_view.h"

#include "app/modules/canceled_orders/canceled_orders_controller.h"
#include "platform/core/navigation/registry.h"

CanceledOrdersView::CanceledOrdersView()
    : PlaceholderPage(QStringLiteral("/canceled-orders"))
    , controller_(pos::Registry::find<CanceledOrdersController>()) {}
