#include "app/modules/scheduled_orders/scheduled_orders_controller.h"

ScheduledOrdersController::ScheduledOrdersController(QObject* parent)
    : QObject(parent) {}
