#pragma once

#include "app/models/menue/selected_meal_model.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

// The prices of the cart. Nothing is rounded on the way: only the receipt's texts are.

// One line: price × quantity, each chosen value's surcharge × quantity, and each add-on's price ×
// its own count (add-ons are not multiplied by the line's quantity). Missing prices, counts and
// surcharges count 0, 1 and 0; a surcharge that is not a number counts 0.
double calculateTotal(const SelectedMealModel& line);
double calculateTotalCart(const std::vector<SelectedMealModel>& cart);
// The number of items; an integer until one line's quantity is a decimal.
Number calculateTotalQTY(const std::vector<SelectedMealModel>& cart);

// The totals of the order on the open point-of-sale screen, in the order the order body sends them:
// "sub_total", "taxes", "service", "total", "delivery" as texts with two decimals, and "discount"
// as the unrounded number. The tax is charged on the sub-total, the dine-in service and the
// delivery; a percentage discount comes off the sub-total and the service only, after the tax.
// `delivery` counts only when `withDelivery` is set. Throws pos::NotRegistered unless the
// point-of-sale screen is open.
nlohmann::ordered_json calculateTotalReceipt(double delivery, bool withDelivery,
                                             const std::vector<SelectedMealModel>& cart);
