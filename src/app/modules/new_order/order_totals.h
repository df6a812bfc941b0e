#pragma once

#include "app/core/functions/cart_totals.h"

// The totals of the order on the open point-of-sale screen: its order type and discount, and the
// percentages of the vendor signed in. Throws pos::NotRegistered unless the point-of-sale screen
// is open and someone is signed in.
nlohmann::ordered_json calculateTotalReceipt(double delivery, bool withDelivery,
                                             const std::vector<SelectedMealModel>& cart);
