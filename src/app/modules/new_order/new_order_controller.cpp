#include "app/modules/new_order/new_order_controller.h"

NewOrderController::NewOrderController(std::optional<NewOrderParams> params, QObject* parent)
    : QObject(parent)
    , params_(std::move(params)) {}
