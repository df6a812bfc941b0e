#include "app/modules/stock/stock_view.h"

#include "app/modules/stock/stock_controller.h"
#include "platform/core/navigation/registry.h"

StockView::StockView()
    : PlaceholderPage(QStringLiteral("/stock"))
    , controller_(pos::Registry::find<StockController>()) {}
