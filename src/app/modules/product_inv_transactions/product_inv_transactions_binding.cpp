#include "app/modules/product_inv_transactions/product_inv_transactions_binding.h"

#include "app/modules/product_inv_transactions/product_inv_transactions_controller.h"

void ProductInvTransactionsBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPutFromArgument<ProductInvTransactionsController, int>();
}

pos::ArgumentRule ProductInvTransactionsBinding::argumentRule() const {
    return pos::ArgumentRule::required<int>();
}
