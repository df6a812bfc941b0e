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
    Variations m;
    m.name = f.text("name");
    m.type = f.text("type");
    m.min = f.lenientInteger("min");
    m.max = f.lenientInteger("max");
    m.required = f.text("required");
    m.values = f.list<Values>("values");
    return m;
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
    AddOns m;
    m.id = f.lenientInteger("id");
    m.name = f.text("name");
    m.price = f.lenientDecimal("price");
    m.status = f.lenientInteger("status");
    m.qty = f.lenientInteger("qty");
    return m;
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
    Translations m;
    m.id = f.integer("id");
    m.translationableType = f.text("translationable_type");
    m.translationableId = f.integer("translationable_id");
    m.locale = f.text("locale");
    m.key = f.text("key");
    m.value = f.text("value");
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
    Tags m;
    m.id = f.integer("id");
    m.tag = f.text("tag");
    m.createdAt = f.text("created_at");
    m.updatedAt = f.text("updated_at");
    m.pivot = f.record<Pivot>("pivot");
    return m;
}

Cuisines Cuisines::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    return {f.integer("id"), f.text("name"), f.text("image")};
}
