#include "app/modules/new_order/new_order_view.h"

#include "app/modules/new_order/new_order_controller.h"
#include "platform/core/navigation/registry.h"

NewOrderView::NewOrderView()
    : PlaceholderPage(QStringLiteral("/new-order"))
    , controller_(pos::Registry::find<NewOrderController>()) {}
