#include "app/modules/order_logs/order_logs_controller.h"

OrderLogsController::OrderLogsController(QObject* parent)
    : QObject(parent) {}
