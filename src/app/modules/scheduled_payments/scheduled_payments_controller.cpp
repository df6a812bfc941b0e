#include "app/modules/scheduled_payments/scheduled_payments_controller.h"

ScheduledPaymentsController::ScheduledPaymentsController(std::optional<int> orderId,
                                                         QObject* parent)
    : QObject(parent)
    , orderId_(orderId) {}
