#pragma once

#include "app/enums/order_types.h"
#include "app/models/menue/selected_meal_model.h"

#include <nlohmann/json.hpp>
#include <vector>

// The prices of the cart. Nothing is rounded on the way: only the receipt's texts are.

// One line: price × quantity, each chosen value's surcharge × quantity, and each add-on's price ×
// its own count (add-ons are not multiplied by the line's quantity). Missing prices, counts and
// surcharges count 0, 1 and 0; a surcharge that is not a number counts 0.
double calculateTotal(const SelectedMealModel& line);
double calculateTotalCart(const std::vector<SelectedMealModel>& cart);
// The number of items; an integer until one line's quantity is a decimal.
Number calculateTotalQTY(const std::vector<SelectedMealModel>& cart);

// What an order's totals depend on besides its cart.
struct ReceiptTerms {
    OrderTypes orderType = OrderTypes::takeaway;
    // "percentage" takes the discount as a percent; any other text as an amount.
    QString discountType;
    double discount = 0;
    // The vendor's dine-in service percent and tax percent.
    double addedPercentageOnDinning = 0;
    double taxes = 0;
};

// The totals of an order, in the order the order body sends them: "sub_total", "taxes",
// "service", "total", "delivery" as texts with two decimals, and "discount" as the unrounded
// number. The tax is charged on the sub-total, the dine-in service and the delivery; a percentage
// discount comes off the sub-total and the service only, after the tax. `delivery` counts only
// when `withDelivery` is set. The point-of-sale screen's own form, which reads its controller and
// the settings, is in its module.
nlohmann::ordered_json calculateTotalReceipt(double delivery, bool withDelivery,
                                             const std::vector<SelectedMealModel>& cart,
                                             const ReceiptTerms& terms);
