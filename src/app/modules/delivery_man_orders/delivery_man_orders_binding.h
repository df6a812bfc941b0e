#pragma once

#include "app/modules/delivery_man_orders/delivery_man_orders_controller.h"
#include "platform/core/navigation/clock_binding.h"

class DeliveryManOrdersBinding : public pos::ClockBinding<DeliveryManOrdersController> {
public:
    using ClockBinding::ClockBinding;
};
