#include "app/modules/products/products_binding.h"

#include "app/modules/products/products_controller.h"

void ProductsBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPutFromArgument<ProductsController, bool>();
}

pos::ArgumentRule ProductsBinding::argumentRule() const {
    return pos::ArgumentRule::required<bool>();
}
