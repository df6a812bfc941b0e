#include "app/modules/order_details/order_details_binding.h"

#include "app/modules/order_details/order_details_controller.h"

void OrderDetailsBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPutFromArgument<OrderDetailsController, int>();
}

pos::ArgumentRule OrderDetailsBinding::argumentRule() const {
    return pos::ArgumentRule::required<int>();
}
