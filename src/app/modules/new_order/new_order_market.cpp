/*
 * Handles the market till's picks: a cart line whose quantity is to be typed, a customer and an
 * address, written to the controller's observables and text fields.
 */
#include "app/core/functions/number_input.h"
#include "app/data/config/settings.h"
#include "app/modules/new_order/new_order_controller.h"

// Picking the selected line again, or no line, deselects.
void NewOrderController::pickLine(const CartLine& line) {
    if (!line || selectedLine() == line) {
        selectedLine.set(nullptr);
        return;
    }
    selectedLine.set(line);
    lineQuantityController.setText(line->quantity.text());
    lineQuantityFocus.requestFocus();
}

void NewOrderController::confirmLineQuantity(const QString& text) {
    const CartLine line = selectedLine();
    if (!line)
        return;
    // 0 or a negative quantity would hide a refund inside a sale and pass the stock test.
    const std::optional<Number> quantity = pos::readNumberInput(text);
    if (!quantity || quantity->toDouble() <= 0)
        return;
    changeItemQty(line, *quantity);
    selectedLine.set(nullptr);
    lineQuantityController.setText(QStringLiteral("1"));
}

void NewOrderController::pickMarketClient(const CustomerSearchModel& client) {
    // Compared before the set below, after which both ids would be the same. A different customer
    // loses the previous one's address and fee.
    const bool another = !selectedCustomer() || selectedCustomer()->id != client.id;
    selectedCustomer.set(client);
    if (another && selectedAddress()) {
        selectedAddress.set(std::nullopt);
        deliveryFeeController.clear();
    }
    update();
}

void NewOrderController::pickMarketAddress(const CustomerAddressModel& address) {
    selectedAddress.set(address);
    // An address without a fee of its own takes the delivery charge from the settings.
    deliveryFeeController.setText(address.deliveryFee ? address.deliveryFee->text()
                                                      : QString::number(Settings().deliveryCharge));
    update();
}
