#include "app/modules/product_details/product_details_binding.h"

#include "app/modules/product_details/product_details_controller.h"

void ProductDetailsBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<ProductDetailsController>([this](const pos::RouteArgument& argument) {
        auto controller = std::make_unique<ProductDetailsController>(
            pos::requiredArgument<int>(argument), clock_);
        controller->onInit();
        return controller;
    });
}

pos::ArgumentRule ProductDetailsBinding::argumentRule() const {
    return pos::ArgumentRule::required<int>();
}
