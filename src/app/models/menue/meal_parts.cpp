#include "app/models/menue/meal_parts.h"

#include "app/models/json_writing.h"
#include "app/models/reading/fields.h"

#include <nlohmann/json.hpp>

CategoryIds CategoryIds::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    return {f.text("id"), f.integer("position")};
}

Values Values::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    return {f.text("label"), f.text("optionPrice")};
}

nlohmann::ordered_json Values::toJson() const {
    nlohmann::ordered_json json;
    json["label"] = nullable(label);
    json["optionPrice"] = nullable(optionPrice);
    return json;
}

Variations Variations::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    return {
        .name = f.text("name"),
        .type = f.text("type"),
        .min = f.lenientInteger("min"),
        .max = f.lenientInteger("max"),
        .required = f.text("required"),
        .values = f.list<Values>("values"),
    };
}

nlohmann::ordered_json Variations::toJson() const {
    nlohmann::ordered_json json;
    json["name"] = nullable(name);
    json["type"] = nullable(type);
    json["min"] = nullable(min);
    json["max"] = nullable(max);
    json["required"] = nullable(required);
    if (values) {
        json["values"] = nlohmann::ordered_json::array();
        for (const Values& value : *values)
            json["values"].push_back(value.toJson());
    }
    return json;
}

AddOns AddOns::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    return {
        .id = f.lenientInteger("id"),
        .name = f.text("name"),
        .price = f.lenientDecimal("price"),
        .status = f.lenientInteger("status"),
        .qty = f.lenientInteger("qty"),
    };
}

nlohmann::ordered_json AddOns::toJson() const {
    nlohmann::ordered_json json;
    json["id"] = nullable(id);
    json["name"] = nullable(name);
    json["price"] = nullable(price);
    json["created_at"] = nullptr;
    json["updated_at"] = nullptr;
    json["restaurant_id"] = nullptr;
    json["qty"] = nullable(qty);
    json["status"] = nullable(status);
    return json;
}

Translations Translations::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    Translations m{
        .id = f.integer("id"),
        .translationableType = f.text("translationable_type"),
        .translationableId = f.integer("translationable_id"),
        .locale = f.text("locale"),
        .key = f.text("key"),
        .value = f.text("value"),
    };
    f.nullOnly("created_at");
    f.nullOnly("updated_at");
    return m;
}

Pivot Pivot::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    return {f.integer("food_id"), f.integer("tag_id")};
}

Tags Tags::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    return {
        .id = f.integer("id"),
        .tag = f.text("tag"),
        .createdAt = f.text("created_at"),
        .updatedAt = f.text("updated_at"),
        .pivot = f.record<Pivot>("pivot"),
    };
}

Cuisines Cuisines::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    return {f.integer("id"), f.text("name"), f.text("image")};
}
