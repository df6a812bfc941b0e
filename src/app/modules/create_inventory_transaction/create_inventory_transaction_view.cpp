#include "app/modules/create_inventory_transaction/create_inventory_transaction_view.h"

#include "app/modules/create_inventory_transaction/create_inventory_transaction_controller.h"
#include "platform/core/navigation/registry.h"

CreateInventoryTransactionView::CreateInventoryTransactionView()
    : PlaceholderPage(QStringLiteral("/create-inventory-transaction"))
    , controller_(pos::Registry::find<CreateInventoryTransactionController>()) {}
