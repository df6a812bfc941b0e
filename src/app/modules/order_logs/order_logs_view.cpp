#include "app/modules/order_logs/order_logs_view.h"

#include "app/modules/order_logs/order_logs_controller.h"
#include "platform/core/navigation/registry.h"

OrderLogsView::OrderLogsView()
    : PlaceholderPage(QStringLiteral("/order-logs"))
    , controller_(pos::Registry::find<OrderLogsController>()) {}
