#include "app/modules/scheduled_orders/scheduled_orders_binding.h"

#include "app/modules/scheduled_orders/scheduled_orders_controller.h"

void ScheduledOrdersBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<ScheduledOrdersController>();
}
