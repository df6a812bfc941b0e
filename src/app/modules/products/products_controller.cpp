#include "app/modules/products/products_controller.h"

ProductsController::ProductsController(bool inventory, QObject* parent)
    : QObject(parent)
    , inventory_(inventory) {}
