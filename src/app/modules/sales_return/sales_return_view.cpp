#include "app/modules/sales_return/sales_return_view.h"

#include "app/modules/sales_return/sales_return_controller.h"
#include "platform/core/navigation/registry.h"

SalesReturnView::SalesReturnView()
    : PlaceholderPage(QStringLiteral("/sales-return"))
    , controller_(pos::Registry::find<SalesReturnController>()) {}
