#include "app/modules/product_details/product_details_binding.h"

#include "app/modules/product_details/product_details_controller.h"

void ProductDetailsBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<ProductDetailsController>([](const pos::RouteArgument& argument) {
        return std::make_unique<ProductDetailsController>(pos::requiredArgument<int>(argument));
    });
}

pos::ArgumentRule ProductDetailsBinding::argumentRule() const {
    return pos::ArgumentRule::required<int>();
}
