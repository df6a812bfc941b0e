#include "app/modules/inventory_transaction/inventory_transaction_view.h"

#include "app/modules/inventory_transaction/inventory_transaction_controller.h"
#include "platform/core/navigation/registry.h"

InventoryTransactionView::InventoryTransactionView()
    : PlaceholderPage(QStringLiteral("/inventory-transaction"))
    , controller_(pos::Registry::find<InventoryTransactionController>()) {}
