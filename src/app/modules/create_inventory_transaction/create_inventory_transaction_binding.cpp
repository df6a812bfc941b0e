#include "app/modules/create_inventory_transaction/create_inventory_transaction_binding.h"

#include "app/modules/create_inventory_transaction/create_inventory_transaction_controller.h"

void CreateInventoryTransactionBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPutFromArgument<CreateInventoryTransactionController, InvTransactionTypes>();
}

pos::ArgumentRule CreateInventoryTransactionBinding::argumentRule() const {
    return pos::ArgumentRule::required<InvTransactionTypes>();
}
