#include "app/modules/new_order/new_order_binding.h"

#include "app/enums/new_order_params.h"
#include "app/modules/new_order/new_order_controller.h"

void NewOrderBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPutFromOptionalArgument<NewOrderController, NewOrderParams>();
}

pos::ArgumentRule NewOrderBinding::argumentRule() const {
    return pos::ArgumentRule::optional<NewOrderParams>();
}
