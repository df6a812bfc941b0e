#include "app/modules/stock/stock_controller.h"

StockController::StockController(QObject* parent)
    : QObject(parent) {}
