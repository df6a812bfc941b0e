#pragma once

#include "app/modules/canceled_orders/canceled_orders_controller.h"
#include "platform/core/navigation/clock_binding.h"

class CanceledOrdersBinding : public pos::ClockBinding<CanceledOrdersController> {
public:
    using ClockBinding::ClockBinding;
};
