/*
 * Registers the factory that builds the order details controller from the route's int argument and
 * starts its reads before handing it over; argumentRule() makes that argument mandatory.
 */
#include "app/modules/order_details/order_details_binding.h"

#include "app/modules/order_details/order_details_controller.h"

void OrderDetailsBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<OrderDetailsController>([](const pos::RouteArgument& argument) {
        auto controller =
            std::make_unique<OrderDetailsController>(pos::requiredArgument<int>(argument));
        controller->onInit();
        return controller;
    });
}

pos::ArgumentRule OrderDetailsBinding::argumentRule() const {
    return pos::ArgumentRule::required<int>();
}
