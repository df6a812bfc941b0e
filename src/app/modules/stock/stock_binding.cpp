#include "app/modules/stock/stock_binding.h"

#include "app/modules/stock/stock_controller.h"

void StockBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPutStarted<StockController>();
}
