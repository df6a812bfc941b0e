#include "support/core/order_details_fixture.h"

#include "support/core/readable_json.h"

namespace pos::test {

nlohmann::json orderDetailsJson(const char* patch) {
    nlohmann::json order = nlohmann::json::parse(R"({
        "id": 40,
        "order_code": "5040",
        "order_amount": 25.0,
        "payment_status": "unpaid",
        "order_status": "pending",
        "payment_method": "cash",
        "delivery_man_id": 6,
        "order_note": "ring twice",
        "order_type": "delivery",
        "created_at": "2024-05-01T14:05:00.000000Z",
        "picked_up": "2024-05-01 14:30:00",
        "active": 1,
        "cash_collected": 0,
        "address": {"address": "Nile St", "road": "12", "house": "3", "floor": "5",
                    "contact_person_number": "01001234567"},
        "customer": {"id": 7, "f_name": "Ali", "l_name": "Hassan", "order_count": 4,
                     "phone": "01012345678", "email": "ali@example.org"},
        "delivery_man": {"id": 6, "f_name": "Sami", "l_name": "Adel", "phone": "0109",
                         "current_orders": 2},
        "details": [{
            "id": 900, "food_id": 12, "order_id": 40, "price": 25.0,
            "food_details": {"id": 12, "name": "Burger", "restaurant_opening_time": "10:00",
                             "restaurant_closing_time": "23:00"},
            "variation": [{"label": "Large", "optionPrice": "5"}],
            "add_ons": [{"id": 3, "name": "Cheese", "price": 2, "qty": 2}],
            "notes": "spicy",
            "quantity": 2
        }]
    })");
    order.merge_patch(nlohmann::json::parse(patch));
    return order;
}

QByteArray orderDetailsReply(const char* patch) {
    return QByteArray::fromStdString(nlohmann::json{{"order", orderDetailsJson(patch)}}.dump());
}

OrderDetailsModel orderDetails(const char* patch) {
    return OrderDetailsModel::fromJson(
        pos::test::readable(nlohmann::json{{"order", orderDetailsJson(patch)}}));
}

} // namespace pos::test
