#include "app/modules/products/products_binding.h"

#include "app/modules/products/products_controller.h"

void ProductsBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<ProductsController>([](const pos::RouteArgument& argument) {
        auto controller =
            std::make_unique<ProductsController>(pos::requiredArgument<bool>(argument));
        controller->onInit();
        return controller;
    });
}

pos::ArgumentRule ProductsBinding::argumentRule() const {
    return pos::ArgumentRule::required<bool>();
}
