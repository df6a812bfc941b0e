#pragma once

#include "app/models/order/order_details_model.h"
#include "app/modules/home/home_binding.h"
#include "app/modules/home/home_controller.h"
#include "platform/core/navigation/binding.h"

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>

namespace pos::test {

// Order 40 as the order-details endpoint returns it: an unpaid, pending delivery order of
// 25.0 with one line (product 12 "Burger", option "Large", note "spicy", two "Cheese"), a
// customer, an address and delivery man 6. `patch` (raw JSON text of an object) is merged over
// the order, a null removing a key.
nlohmann::json orderDetailsJson(const char* patch = "{}");
// The same wrapped as the reply, {"order": ...}, as the back-end sends it.
QByteArray orderDetailsReply(const char* patch = "{}");
OrderDetailsModel orderDetails(const char* patch = "{}");

// Registers the board's controller without its loads, so that only the screen under test talks
// to the back-end; tests shape who is signed in themselves (board::signIn).
class IdleBoardBinding : public pos::Binding {
public:
    void dependencies(pos::Registrar& registrar) override {
        HomeBinding::registerBoard(registrar, false);
    }
};

// The order-details request's path, and the delivery men's.
inline const QString kOrderDetailsPath = QStringLiteral("v1/vendor/order-details");
inline const QString kDeliveryMenPath = QStringLiteral("v1/vendor/pos/deliveryMen");

} // namespace pos::test
