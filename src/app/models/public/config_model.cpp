/*
 * Reads the vendor's settings from JSON into plain members and writes them back as the body that
 * saves them. The two directions have to agree key by key: what fromJson turns into a default is
 * sent back by toJson as that default, so a missing "tax" comes in as 0 and goes out as 0. Three
 * small helpers decide how times, texts and flags are written. A new setting needs a member, a
 * line in the reader and a line in the writer, or a save will not carry it.
 */
#include "app/models/public/config_model.h"

#include "app/models/json_writing.h"
#include "app/models/reading/fields.h"

namespace {

// A parsed date-time wins and the received text is then ignored. With no date-time, a received
// "10:00:00" is returned unchanged; only when both are empty does the missing value go to
// nullable.
nlohmann::ordered_json timeOfDay(const std::optional<QDateTime>& value, const QString& received) {
    if (!value && !received.isEmpty())
        return received.toStdString();
    return nullable(value);
}

// An unset QString becomes an empty JSON string, not null, so a text that was missing on reading
// is sent back as "".
nlohmann::ordered_json text(const QString& value) {
    return value.toStdString();
}

// Written as a number because Fields::flag compares with the number 1: a JSON true would be read
// back as off.
nlohmann::ordered_json flag(bool value) {
    return value ? 1 : 0;
}

} // namespace

ConfigModel ConfigModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    ConfigModel m;
    m.name = f.textOr("name", {});
    m.phone = f.textOr("phone", {});
    m.email = f.textOr("email", {});
    m.logo = f.textOr("logo", {});
    m.colorCode = f.textOr("color_code", {});
    m.latitude = f.textOr("latitude", {});
    m.longitude = f.textOr("longitude", {});
    m.address = f.textOr("address", {});
    // Kept as raw JSON, so a value of whatever kind passes without a check; a missing key gives a
    // JSON null.
    m.footerText = f.raw("footer_text");
    m.minimumOrder = f.numberOr("minimum_order", 0);
    m.comission = f.raw("comission");
    m.scheduleOrder = f.booleanOr("schedule_order", false);
    // The same key is read twice on purpose. dateTime gives no value both for a missing key and
    // for a text it cannot parse, and only the received text beside it tells the two apart when
    // the settings are saved. The closing time works the same way.
    m.openingTime = f.dateTime("opening_time");
    m.openingTimeAsReceived = f.textOr("opening_time", {});
    m.closeingTime = f.dateTime("closeing_time");
    m.closeingTimeAsReceived = f.textOr("closeing_time", {});
    m.status = f.numberOr("status", 0);
    m.vendorId = f.integerOr("vendor_id", 0);
    m.delivery = f.booleanOr("delivery", false);
    m.takeAway = f.booleanOr("take_away", false);
    m.foodSection = f.booleanOr("food_section", false);
    m.tax = f.numberOr("tax", 0);
    m.zoneId = f.integerOr("zone_id", 0);
    m.reviewsSection = f.booleanOr("reviews_section", false);
    m.active = f.booleanOr("active", false);
    m.selfDeliverySystem = f.numberOr("self_delivery_system", 0);
    m.posSystem = f.booleanOr("pos_system", false);
    m.minimumShippingCharge = f.numberOr("minimum_shipping_charge", 0);
    m.deliveryTime = f.textOr("delivery_time", {});
    m.veg = f.numberOr("veg", 0);
    m.nonVeg = f.numberOr("non_veg", 0);
    m.orderCount = f.numberOr("order_count", 0);
    m.totalOrder = f.numberOr("total_order", 0);
    m.restaurantModel = f.textOr("restaurant_model", {});
    m.slug = f.textOr("slug", {});
    m.orderSubscriptionActive = f.booleanOr("order_subscription_active", false);
    m.cutlery = f.booleanOr("cutlery", false);
    m.metaDescription = f.textOr("meta_description", {});
    m.announcement = f.numberOr("announcement", 0);
    m.taxes = f.numberOr("taxes", 0);
    m.addedPercentageOnDinning = f.numberOr("added_percentage_on_dinning", 0);
    // Unlike booleanOr, flag does not throw on a value of another kind: the text "1", true and a
    // missing key all read as off, and would then be saved as 0.
    m.isRestaurant = f.flag("is_restaurant");
    m.isStockAutomatic = f.flag("is_stock_automatic");
    m.isCustomerInfoRequiredInTakeaway = f.flag("is_customer_info_required_in_takeaway");
    m.isTakeawayCanBeEdited = f.flag("is_takeaway_can_be_edited");
    // The two store ids stay optional, so a missing one is not mistaken for id 0, as it would be
    // with vendorId and zoneId.
    m.stockId = f.integer("stock_id");
    m.damageStockId = f.integer("damage_stock_id");
    m.isAdditionalDiscountAvailableForCallcenter =
        f.flag("is_additional_discount_available_for_callcenter");
    // Checked for their kind, never kept nor sent back.
    (void)f.dateTime("created_at");
    (void)f.dateTime("updated_at");
    (void)f.boolean("free_delivery");
    (void)f.text("cover_photo");
    (void)f.text("additional_documents");
    (void)f.boolean("gst_status");
    (void)f.text("gst_code");
    (void)f.boolean("free_delivery_distance_status");
    (void)f.text("free_delivery_distance_value");
    return m;
}

nlohmann::ordered_json ConfigModel::toJson() const {
    nlohmann::ordered_json json;
    json["name"] = text(name);
    json["phone"] = text(phone);
    json["email"] = text(email);
    json["logo"] = text(logo);
    json["color_code"] = text(colorCode);
    json["latitude"] = text(latitude);
    json["longitude"] = text(longitude);
    json["address"] = text(address);
    json["footer_text"] = asWritten(footerText);
    json["minimum_order"] = minimumOrder.toJson();
    json["comission"] = asWritten(comission);
    // Goes out as true or false, not through flag, because booleanOr throws when it meets the
    // number 1 or 0. Keep each member's writer matched to its reader.
    json["schedule_order"] = scheduleOrder;
    json["opening_time"] = timeOfDay(openingTime, openingTimeAsReceived);
    json["closeing_time"] = timeOfDay(closeingTime, closeingTimeAsReceived);
    json["status"] = status.toJson();
    json["vendor_id"] = std::int64_t(vendorId);
    json["delivery"] = delivery;
    json["take_away"] = takeAway;
    json["food_section"] = foodSection;
    json["tax"] = tax.toJson();
    json["zone_id"] = std::int64_t(zoneId);
    json["reviews_section"] = reviewsSection;
    json["active"] = active;
    json["self_delivery_system"] = selfDeliverySystem.toJson();
    json["pos_system"] = posSystem;
    json["minimum_shipping_charge"] = minimumShippingCharge.toJson();
    json["delivery_time"] = text(deliveryTime);
    json["veg"] = veg.toJson();
    json["non_veg"] = nonVeg.toJson();
    json["order_count"] = orderCount.toJson();
    json["total_order"] = totalOrder.toJson();
    json["restaurant_model"] = text(restaurantModel);
    json["slug"] = text(slug);
    json["order_subscription_active"] = orderSubscriptionActive;
    json["cutlery"] = cutlery;
    json["meta_description"] = text(metaDescription);
    json["announcement"] = announcement.toJson();
    json["taxes"] = taxes.toJson();
    json["added_percentage_on_dinning"] = addedPercentageOnDinning.toJson();
    json["is_restaurant"] = flag(isRestaurant);
    json["is_stock_automatic"] = flag(isStockAutomatic);
    json["is_customer_info_required_in_takeaway"] = flag(isCustomerInfoRequiredInTakeaway);
    json["is_takeaway_can_be_edited"] = flag(isTakeawayCanBeEdited);
    json["is_additional_discount_available_for_callcenter"] =
        flag(isAdditionalDiscountAvailableForCallcenter);
    json["stock_id"] = nullable(stockId);
    json["damage_stock_id"] = nullable(damageStockId);
    return json;
}
