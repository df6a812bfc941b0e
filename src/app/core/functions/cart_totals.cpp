#include "app/core/functions/cart_totals.h"

#include "app/models/reading/text_numbers.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

// A text that is no plain decimal number ("nan", "inf", hexadecimal, too large to hold) counts 0.
double surcharge(const std::optional<Values>& slot) {
    if (!slot || !slot->optionPrice)
        return 0;
    const std::optional<double> value = reading::parseDecimal(slot->optionPrice->toStdString());
    return value && std::isfinite(*value) ? *value : 0;
}

// The nearest text with two decimals to the exact value.
std::string twoDecimals(double value) {
    return QString::number(value, 'f', 2).toStdString();
}

} // namespace

double calculateTotal(const SelectedMealModel& line) {
    const double quantity = line.quantity.toDouble();
    double total = 0;
    total += line.price * quantity;
    for (const std::optional<Values>& slot : line.values)
        total += surcharge(slot) * quantity;
    for (const AddOns& addOn : line.addOns)
        total += addOn.price.value_or(0) * double(addOn.qty.value_or(1));
    return total;
}

double calculateTotalCart(const std::vector<SelectedMealModel>& cart) {
    double total = 0;
    for (const SelectedMealModel& line : cart)
        total += calculateTotal(line);
    return total;
}

Number calculateTotalQTY(const std::vector<SelectedMealModel>& cart) {
    qint64 whole = 0;
    double decimal = 0;
    bool isDecimal = false;
    for (const SelectedMealModel& line : cart) {
        if (!isDecimal && line.quantity.isInteger()) {
            whole += line.quantity.toInteger();
            continue;
        }
        if (!isDecimal) {
            decimal = double(whole);
            isDecimal = true;
        }
        decimal += line.quantity.toDouble();
    }
    return isDecimal ? Number(decimal) : Number(whole);
}

nlohmann::ordered_json calculateTotalReceipt(double delivery, bool withDelivery,
                                             const std::vector<SelectedMealModel>& cart,
                                             const ReceiptTerms& terms) {
    const bool dineIn = terms.orderType == OrderTypes::pos;

    const double sub = calculateTotalCart(cart);
    const double service = dineIn ? (sub * terms.addedPercentageOnDinning) / 100 : 0;
    const double countedDelivery = withDelivery ? delivery : 0;
    const double base = dineIn ? sub + service : sub;
    // The unrounded discount goes on the wire, so the order of these operations matters.
    const double discount = terms.discountType == QStringLiteral("percentage")
                                ? base * (terms.discount / 100)
                                : terms.discount;
    const double taxed = base + countedDelivery;
    const double taxes = taxed * (terms.taxes / 100);
    const double total = (taxed + taxes) - discount;

    nlohmann::ordered_json totals;
    totals["sub_total"] = twoDecimals(sub);
    totals["taxes"] = twoDecimals(taxes);
    totals["service"] = twoDecimals(service);
    totals["total"] = twoDecimals(total);
    totals["delivery"] = twoDecimals(countedDelivery);
    totals["discount"] = discount;
    return totals;
}
