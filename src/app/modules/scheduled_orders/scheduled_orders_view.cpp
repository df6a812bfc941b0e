#include "app/modules/scheduled_orders/scheduled_orders_view.h"

#include "app/modules/scheduled_orders/scheduled_orders_controller.h"
#include "platform/core/navigation/registry.h"

ScheduledOrdersView::ScheduledOrdersView()
    : PlaceholderPage(QStringLiteral("/scheduled-orders"))
    , controller_(pos::Registry::find<ScheduledOrdersController>()) {}
