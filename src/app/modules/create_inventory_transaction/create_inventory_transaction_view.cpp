#include "app/modules/create_inventory_transaction/create_inventory_transaction_view.h"

#include "app/modules/create_inventory_transaction/create_inventory_transaction_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

CreateInventoryTransactionView::CreateInventoryTransactionView()
    : PlaceholderPage(route::createInventoryTransaction)
    , controller_(pos::Registry::find<CreateInventoryTransactionController>()) {}
