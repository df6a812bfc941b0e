#include "app/modules/inventory_transaction/inventory_transaction_binding.h"

#include "app/modules/inventory_transaction/inventory_transaction_controller.h"

void InventoryTransactionBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<InventoryTransactionController>([](const pos::RouteArgument& argument) {
        auto controller = std::make_unique<InventoryTransactionController>(
            pos::requiredArgument<InvTransactionTypes>(argument));
        controller->onInit();
        return controller;
    });
}

pos::ArgumentRule InventoryTransactionBinding::argumentRule() const {
    return pos::ArgumentRule::required<InvTransactionTypes>();
}
