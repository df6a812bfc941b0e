#include "app/modules/sales_return/sales_return_view.h"

#include "app/modules/sales_return/sales_return_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

SalesReturnView::SalesReturnView()
    : PlaceholderPage(route::salesReturn)
    , controller_(pos::Registry::find<SalesReturnController>()) {}
