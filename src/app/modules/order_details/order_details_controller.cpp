#include "app/modules/order_details/order_details_controller.h"

OrderDetailsController::OrderDetailsController(int orderId, QObject* parent)
    : QObject(parent)
    , orderId_(orderId) {}
