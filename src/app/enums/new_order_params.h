#pragma once

#include "app/enums/order_types.h"

#include <optional>

// The argument of the new-order screen (route::newOrder): an order to edit, or an order type to
// start with.
struct NewOrderParams {
    std::optional<int> orderId;
    std::optional<OrderTypes> orderType;
};
