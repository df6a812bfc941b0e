#include "app/modules/product_inv_transactions/product_inv_transactions_view.h"

#include "app/modules/product_inv_transactions/product_inv_transactions_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

ProductInvTransactionsView::ProductInvTransactionsView()
    : PlaceholderPage(route::productInvTransactions)
    , controller_(pos::Registry::find<ProductInvTransactionsController>()) {}
