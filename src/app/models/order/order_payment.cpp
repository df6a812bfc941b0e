/*
 * Builds payment, log and cash-shift records from JSON and turns a payment back into a form body.
 * Each reader wraps its JSON in a reading::Fields, which throws when the value is no object, and
 * copies the fields out by key. A payment can also carry its order, whose amount paymentRatio uses
 * later.
 */
#include "app/models/order/order_payment.h"

#include "app/models/employee/profile_model.h"
#include "app/models/json_writing.h"
#include "app/models/reading/fields.h"

#include <nlohmann/json.hpp>

OrderPayment OrderPayment::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    OrderPayment m;
    m.id = f.requiredInteger("id");
    m.orderId = f.requiredInteger("order_id");
    m.transactionRef = f.text("transaction_ref");
    // Takes a JSON number only: the text "12.5" fails here, while CloseShiftModel accepts it
    // through strictNumber.
    m.amount = f.requiredNumber("amount");
    m.paymentStatus = f.requiredText("payment_status");
    m.paymentMethod = f.requiredText("payment_method");
    m.date = f.requiredText("date");
    m.adminId = f.integer("admin_id");
    m.createdAt = f.text("created_at");
    (void)f.text("updated_at");
    m.order = f.record<OrderModel>("order");
    // OrderPayment has no member for the admin record, so nothing of it is kept.
    f.checkRecord<EmployeeProfileModel>("admin");
    return m;
}

nlohmann::ordered_json OrderPayment::toJson() const {
    nlohmann::ordered_json json;
    json["id"] = std::int64_t(id);
    json["order_id"] = std::int64_t(orderId);
    json["transaction_ref"] = nullable(transactionRef);
    json["amount"] = amount.toJson();
    json["payment_status"] = paymentStatus.toStdString();
    json["payment_method"] = paymentMethod.toStdString();
    json["date"] = date.toStdString();
    json["admin_id"] = nullable(adminId);
    json["payment_id"] = nullable(paymentId);
    return json;
}

// An amount of 50 on an order of 200 gives 50 / 200 * 100 = 25. Without an order the divisor is 1,
// so the same 50 gives 5000.
double OrderPayment::paymentRatio() const {
    const double whole = order ? order->orderAmount : 1.0;
    return amount.toDouble() / whole * 100;
}

Logable Logable::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    // Filled by position, so this order must follow the members of Logable; swapping the two names
    // would still compile.
    return {f.integer("id"), f.text("f_name"), f.text("l_name")};
}

LogModel LogModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    LogModel m;
    m.id = f.integer("id");
    m.logableId = f.integer("logable_id");
    m.logableType = f.text("logable_type");
    m.actionType = f.text("action_type");
    m.model = f.text("model");
    m.modelId = f.integer("model_id");
    m.actionDetails = f.text("action_details");
    m.ipAddress = f.text("ip_address");
    m.beforeState = f.text("before_state");
    m.afterState = f.text("after_state");
    m.restaurantId = f.integer("restaurant_id");
    m.createdAt = f.text("created_at");
    m.updatedAt = f.text("updated_at");
    m.logable = f.record<Logable>("logable");
    return m;
}

CloseShiftModel CloseShiftModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    CloseShiftModel m;
    // Reads a number or a text holding one, so 12.5 and "12.5" both pass. A missing, null or
    // unreadable value throws, and no summary is returned.
    m.total = f.strictNumber("total");
    m.inHand = f.strictNumber("in_hand");
    m.settlement = f.strictNumber("settlement");
    (void)f.requiredInteger("admin_id");
    (void)f.requiredInteger("restaurant_id");
    (void)f.requiredInteger("vendor_id");
    (void)f.strictNumber("total_order_amount");
    (void)f.strictNumber("total_delivery_amount");
    return m;
}
