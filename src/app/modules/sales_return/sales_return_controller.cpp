#include "app/modules/sales_return/sales_return_controller.h"

SalesReturnController::SalesReturnController(QObject* parent)
    : QObject(parent) {}
