#include "app/modules/inventory_transaction/inventory_transaction_binding.h"

#include "app/modules/inventory_transaction/inventory_transaction_controller.h"

void InventoryTransactionBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPutFromArgument<InventoryTransactionController, InvTransactionTypes>();
}

pos::ArgumentRule InventoryTransactionBinding::argumentRule() const {
    return pos::ArgumentRule::required<InvTransactionTypes>();
}
