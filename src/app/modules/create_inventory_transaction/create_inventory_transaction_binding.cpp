/*
 * Registers a lazily built controller for the new-transaction form; the route must carry an
 * InvTransactionTypes argument, which becomes the form's starting kind.
 */
#include "app/modules/create_inventory_transaction/create_inventory_transaction_binding.h"

#include "app/modules/create_inventory_transaction/create_inventory_transaction_controller.h"

void CreateInventoryTransactionBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<CreateInventoryTransactionController>([](const pos::RouteArgument& argument) {
        auto controller = std::make_unique<CreateInventoryTransactionController>(
            pos::requiredArgument<InvTransactionTypes>(argument));
        // Starts loading the lists before the controller is handed out.
        controller->onInit();
        return controller;
    });
}

pos::ArgumentRule CreateInventoryTransactionBinding::argumentRule() const {
    return pos::ArgumentRule::required<InvTransactionTypes>();
}
