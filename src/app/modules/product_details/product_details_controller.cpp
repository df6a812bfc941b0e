#include "app/modules/product_details/product_details_controller.h"

ProductDetailsController::ProductDetailsController(int productId, QObject* parent)
    : QObject(parent)
    , productId_(productId) {}
