#include "app/modules/sales_return/sales_return_binding.h"

#include "app/modules/sales_return/sales_return_controller.h"

void SalesReturnBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<SalesReturnController>();
}
