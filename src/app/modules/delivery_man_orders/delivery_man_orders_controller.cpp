#include "app/modules/delivery_man_orders/delivery_man_orders_controller.h"

DeliveryManOrdersController::DeliveryManOrdersController(QObject* parent)
    : QObject(parent) {}
