#include "app/modules/inventory_transaction/inventory_transaction_view.h"

#include "app/modules/inventory_transaction/inventory_transaction_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

InventoryTransactionView::InventoryTransactionView()
    : PlaceholderPage(route::inventoryTransaction)
    , controller_(pos::Registry::find<InventoryTransactionController>()) {}
