/*
 * Registers a builder that makes the controller from the route's int argument and calls onInit
 * before handing it over, so its first load has been started by then; argumentRule must require
 * the same type the builder reads.
 */
#include "app/modules/product_inv_transactions/product_inv_transactions_binding.h"

#include "app/modules/product_inv_transactions/product_inv_transactions_controller.h"

void ProductInvTransactionsBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<ProductInvTransactionsController>([](const pos::RouteArgument& argument) {
        auto controller = std::make_unique<ProductInvTransactionsController>(
            pos::requiredArgument<int>(argument));
        controller->onInit();
        return controller;
    });
}

pos::ArgumentRule ProductInvTransactionsBinding::argumentRule() const {
    return pos::ArgumentRule::required<int>();
}
