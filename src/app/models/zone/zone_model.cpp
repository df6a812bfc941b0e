#include "app/models/zone/zone_model.h"

#include "app/models/json_writing.h"
#include "app/models/reading/fields.h"

namespace {

// A null ring or point counts as an empty one; anything else must be an array.
const reading::Value& arrayOrNull(const reading::Value& value, const std::string& key) {
    if (!value.isNull() && !value.isArray())
        throw reading::ReadError(key, "expected an array, got " + std::string(value.kindName()));
    return value;
}

} // namespace

ZoneModel ZoneModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    return {f.integer("id"), f.text("name"), f.integer("minimum_shipping_charge")};
}

nlohmann::ordered_json ZoneModel::toJson() const {
    nlohmann::ordered_json json;
    json["id"] = nullable(id);
    json["name"] = nullable(name);
    json["minimum_shipping_charge"] = nullable(minimumShippingCharge);
    return json;
}

Coordinates Coordinates::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    Coordinates m;
    m.type = f.text("type");
    const reading::Value* rings = f.find("coordinates");
    if (rings == nullptr)
        return m;
    const std::string key = "coordinates";
    for (const reading::Value ring : arrayOrNull(*rings, key)) {
        const std::string ringKey = key + "[" + std::to_string(m.coordinates.size()) + "]";
        auto& points = m.coordinates.emplace_back();
        for (const reading::Value point : arrayOrNull(ring, ringKey)) {
            const std::string pointKey = ringKey + "[" + std::to_string(points.size()) + "]";
            auto& pair = points.emplace_back();
            for (const reading::Value element : arrayOrNull(point, pointKey)) {
                if (element.kind() != reading::Value::Kind::decimal)
                    throw reading::ReadError(pointKey, "expected decimal numbers, got " +
                                                           reading::shownValue(&element));
                pair.push_back(element.number());
            }
        }
    }
    return m;
}

nlohmann::ordered_json Coordinates::toJson() const {
    nlohmann::ordered_json json;
    json["type"] = nullable(type);
    json["coordinates"] = coordinates;
    return json;
}

ZonesGetModel ZonesGetModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    ZonesGetModel m;
    m.id = f.integer("id");
    m.name = f.text("name");
    m.coordinates = f.record<Coordinates>("coordinates");
    m.status = f.integer("status");
    m.createdAt = f.dateTime("created_at");
    m.updatedAt = f.dateTime("updated_at");
    m.restaurantWiseTopic = f.text("restaurant_wise_topic");
    m.customerWiseTopic = f.text("customer_wise_topic");
    m.deliverymanWiseTopic = f.text("deliveryman_wise_topic");
    m.minimumShippingCharge = f.integer("minimum_shipping_charge");
    m.perKmShippingCharge = f.integer("per_km_shipping_charge");
    m.maximumShippingCharge = f.raw("maximum_shipping_charge");
    m.maxCodOrderAmount = f.raw("max_cod_order_amount");
    m.increasedDeliveryFee = f.integer("increased_delivery_fee");
    m.increasedDeliveryFeeStatus = f.integer("increased_delivery_fee_status");
    m.increaseDeliveryChargeMessage = f.raw("increase_delivery_charge_message");
    m.vendorId = f.integer("vendor_id");
    m.translations = f.arrayOrEmpty("translations");
    return m;
}

nlohmann::ordered_json ZonesGetModel::toJson() const {
    nlohmann::ordered_json json;
    json["id"] = nullable(id);
    json["name"] = nullable(name);
    json["coordinates"] = coordinates ? coordinates->toJson() : nlohmann::ordered_json();
    json["status"] = nullable(status);
    json["created_at"] = nullable(createdAt);
    json["updated_at"] = nullable(updatedAt);
    json["restaurant_wise_topic"] = nullable(restaurantWiseTopic);
    json["customer_wise_topic"] = nullable(customerWiseTopic);
    json["deliveryman_wise_topic"] = nullable(deliverymanWiseTopic);
    json["minimum_shipping_charge"] = nullable(minimumShippingCharge);
    json["per_km_shipping_charge"] = nullable(perKmShippingCharge);
    json["maximum_shipping_charge"] = asWritten(maximumShippingCharge);
    json["max_cod_order_amount"] = asWritten(maxCodOrderAmount);
    json["increased_delivery_fee"] = nullable(increasedDeliveryFee);
    json["increased_delivery_fee_status"] = nullable(increasedDeliveryFeeStatus);
    json["increase_delivery_charge_message"] = asWritten(increaseDeliveryChargeMessage);
    json["vendor_id"] = nullable(vendorId);
    json["translations"] = nlohmann::ordered_json::array();
    for (const nlohmann::json& translation : translations)
        json["translations"].push_back(asWritten(translation));
    return json;
}
