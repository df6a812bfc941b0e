#include "app/modules/order_logs/order_logs_binding.h"

#include "app/modules/order_logs/order_logs_controller.h"

void OrderLogsBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<OrderLogsController>();
}
