/*
 * Takes the receipt terms from the registered order controller and leaves the sums to the
 * four-argument calculateTotalReceipt.
 */
#include "app/modules/new_order/order_totals.h"

#include "app/modules/new_order/new_order_controller.h"
#include "platform/core/navigation/registry.h"

nlohmann::ordered_json calculateTotalReceipt(double delivery, bool withDelivery,
                                             const std::vector<SelectedMealModel>& cart) {
    const NewOrderController& order = *pos::Registry::find<NewOrderController>();
    return calculateTotalReceipt(delivery, withDelivery, cart, order.receiptTerms());
}
