#include "app/modules/delivery_man_orders/delivery_man_orders_binding.h"

#include "app/modules/delivery_man_orders/delivery_man_orders_controller.h"

void DeliveryManOrdersBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<DeliveryManOrdersController>();
}
