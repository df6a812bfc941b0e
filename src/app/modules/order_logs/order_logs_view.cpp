#include "app/modules/order_logs/order_logs_view.h"

#include "app/modules/order_logs/order_logs_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

OrderLogsView::OrderLogsView()
    : PlaceholderPage(route::orderLogs)
    , controller_(pos::Registry::find<OrderLogsController>()) {}
