#include "app/modules/product_details/product_details_binding.h"

#include "app/modules/product_details/product_details_controller.h"

void ProductDetailsBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPutFromArgument<ProductDetailsController, int>();
}

pos::ArgumentRule ProductDetailsBinding::argumentRule() const {
    return pos::ArgumentRule::required<int>();
}
