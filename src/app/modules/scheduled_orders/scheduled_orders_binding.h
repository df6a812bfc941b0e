#pragma once

#include "app/modules/scheduled_orders/scheduled_orders_controller.h"
#include "platform/core/navigation/clock_binding.h"

class ScheduledOrdersBinding : public pos::ClockBinding<ScheduledOrdersController> {
public:
    using ClockBinding::ClockBinding;
};
