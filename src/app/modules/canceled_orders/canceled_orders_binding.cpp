#include "app/modules/canceled_orders/canceled_orders_binding.h"

#include "app/modules/canceled_orders/canceled_orders_controller.h"

void CanceledOrdersBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<CanceledOrdersController>();
}
