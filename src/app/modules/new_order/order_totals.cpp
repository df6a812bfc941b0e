#include "app/modules/new_order/order_totals.h"

#include "app/data/config/settings.h"
#include "app/modules/new_order/new_order_controller.h"
#include "platform/core/navigation/registry.h"

nlohmann::ordered_json calculateTotalReceipt(double delivery, bool withDelivery,
                                             const std::vector<SelectedMealModel>& cart) {
    const NewOrderController& order = *pos::Registry::find<NewOrderController>();
    const Settings settings;
    return calculateTotalReceipt(delivery, withDelivery, cart,
                                 {.orderType = order.orderType(),
                                  .discountType = order.discountType(),
                                  .discount = order.discount(),
                                  .addedPercentageOnDinning = settings.addedPercentageOnDinning,
                                  .taxes = settings.taxes});
}
