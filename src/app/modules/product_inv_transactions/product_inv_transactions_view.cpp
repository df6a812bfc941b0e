#include "app/modules/product_inv_transactions/product_inv_transactions_view.h"

#include "app/modules/product_inv_transactions/product_inv_transactions_controller.h"
#include "platform/core/navigation/registry.h"

ProductInvTransactionsView::ProductInvTransactionsView()
    : PlaceholderPage(QStringLiteral("/product-inv-transactions"))
    , controller_(pos::Registry::find<ProductInvTransactionsController>()) {}
