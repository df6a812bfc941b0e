/*
 * Reads a delivery man's record from JSON, writes it back, and joins his names for display. The
 * members are optional, and toJson sets each of its keys whether or not the member has a value.
 * The name rule lives in the free function personName, so other people records can share it with
 * DeliveryMenModel::name.
 */
#include "app/models/public/delivery_men_model.h"

#include "app/models/json_writing.h"
#include "app/models/reading/fields.h"

#include <nlohmann/json.hpp>

// The blank is added even when a part is missing: "Ann" without a last name gives "Ann " with a
// trailing blank, and two missing names give a single blank, so an isEmpty test on the result does
// not detect a nameless person.
QString personName(const OptText& firstName, const OptText& lastName) {
    return firstName.value_or(QString()) + QLatin1Char(' ') + lastName.value_or(QString());
}

DeliveryMenModel DeliveryMenModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    DeliveryMenModel m;
    m.id = f.integer("id");
    m.fName = f.text("f_name");
    m.lName = f.text("l_name");
    m.phone = f.text("phone");
    m.email = f.text("email");
    m.identityNumber = f.text("identity_number");
    m.identityType = f.text("identity_type");
    m.identityImage = f.text("identity_image");
    m.image = f.text("image");
    m.zoneId = f.integer("zone_id");
    m.createdAt = f.text("created_at");
    m.updatedAt = f.text("updated_at");
    // decimal accepts only a JSON number of the decimal kind: 23.5 is read, while the integer 23
    // or the text "23.5" throws and the whole record fails. A missing position is fine.
    m.latitude = f.decimal("latitude");
    m.longitude = f.decimal("longitude");
    // Must be true or false, whereas active just below is read as an integer; the two are not
    // interchangeable.
    m.status = f.boolean("status");
    m.active = f.integer("active");
    m.earning = f.integer("earning");
    m.currentOrders = f.integer("current_orders");
    m.type = f.text("type");
    m.applicationStatus = f.text("application_status");
    m.orderCount = f.integer("order_count");
    m.assignedOrderCount = f.integer("assigned_order_count");
    m.vehicleId = f.integer("vehicle_id");
    return m;
}

nlohmann::ordered_json DeliveryMenModel::toJson() const {
    nlohmann::ordered_json json;
    json["id"] = nullable(id);
    json["f_name"] = nullable(fName);
    json["l_name"] = nullable(lName);
    json["phone"] = nullable(phone);
    json["email"] = nullable(email);
    json["identity_number"] = nullable(identityNumber);
    json["identity_type"] = nullable(identityType);
    json["identity_image"] = nullable(identityImage);
    json["image"] = nullable(image);
    json["zone_id"] = nullable(zoneId);
    json["created_at"] = nullable(createdAt);
    json["updated_at"] = nullable(updatedAt);
    json["status"] = nullable(status);
    json["active"] = nullable(active);
    json["earning"] = nullable(earning);
    json["current_orders"] = nullable(currentOrders);
    json["type"] = nullable(type);
    json["application_status"] = nullable(applicationStatus);
    json["order_count"] = nullable(orderCount);
    json["assigned_order_count"] = nullable(assignedOrderCount);
    json["vehicle_id"] = nullable(vehicleId);
    return json;
}

QString DeliveryMenModel::name() const {
    return personName(fName, lName);
}
