#include "app/modules/stock/stock_view.h"

#include "app/modules/stock/stock_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

StockView::StockView()
    : PlaceholderPage(route::stock)
    , controller_(pos::Registry::find<StockController>()) {}
