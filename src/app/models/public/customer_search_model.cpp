/*
 * Converts customer search hits and saved delivery addresses between JSON and structs of optional
 * members. Writing goes through nullable for each member, so a listed key appears in the output
 * even when its member has no value.
 */
#include "app/models/public/customer_search_model.h"

#include "app/models/json_writing.h"
#include "app/models/reading/fields.h"

#include <nlohmann/json.hpp>

CustomerSearchModel CustomerSearchModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    // Filled by position in the order the members are declared; a swap among the three texts would
    // compile and go unnoticed.
    return {f.integer("id"), f.text("text"), f.text("f_name"), f.text("phone")};
}

nlohmann::ordered_json CustomerSearchModel::toJson() const {
    nlohmann::ordered_json json;
    json["id"] = nullable(id);
    json["text"] = nullable(text);
    json["f_name"] = nullable(fName);
    json["phone"] = nullable(phone);
    return json;
}

CustomerAddressModel CustomerAddressModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    CustomerAddressModel m;
    m.id = f.integer("id");
    m.addressType = f.text("address_type");
    m.contactPersonNumber = f.text("contact_person_number");
    m.contactPersonNumber2 = f.text("contact_person_number_2");
    m.address = f.text("address");
    // Coordinates may come as numbers or as texts: 23.5 and "23.5" both give 23.5. A text that
    // holds no number leaves the member empty and does not fail the address.
    m.latitude = f.lenientDecimal("latitude");
    m.longitude = f.lenientDecimal("longitude");
    m.userId = f.integer("user_id");
    m.house = f.text("house");
    m.floor = f.text("floor");
    m.road = f.text("road");
    m.contactPersonName = f.text("contact_person_name");
    // This key is in camel case, unlike its neighbours. The value must be a JSON number: a text
    // throws, although the coordinates above accept one.
    m.deliveryFee = f.number("deliveryFee");
    m.createdAt = f.text("created_at");
    m.updatedAt = f.text("updated_at");
    return m;
}

nlohmann::ordered_json CustomerAddressModel::toJson() const {
    nlohmann::ordered_json json;
    json["id"] = nullable(id);
    json["address_type"] = nullable(addressType);
    json["contact_person_number"] = nullable(contactPersonNumber);
    json["address"] = nullable(address);
    json["latitude"] = nullable(latitude);
    json["longitude"] = nullable(longitude);
    json["user_id"] = nullable(userId);
    json["contact_person_name"] = nullable(contactPersonName);
    json["created_at"] = nullable(createdAt);
    json["updated_at"] = nullable(updatedAt);
    return json;
}
