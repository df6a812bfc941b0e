#include "app/modules/new_order/new_order_binding.h"

#include "app/enums/new_order_params.h"
#include "app/modules/new_order/new_order_controller.h"

void NewOrderBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<NewOrderController>([](const pos::RouteArgument& argument) {
        auto controller =
            std::make_unique<NewOrderController>(pos::optionalArgument<NewOrderParams>(argument));
        controller->onInit();
        return controller;
    });
}

pos::ArgumentRule NewOrderBinding::argumentRule() const {
    return pos::ArgumentRule::optional<NewOrderParams>();
}
