#include "app/modules/canceled_orders/canceled_orders_controller.h"

CanceledOrdersController::CanceledOrdersController(QObject* parent)
    : QObject(parent) {}
