#pragma once

#include "app/models/field_types.h"
#include "platform/core/json/value_fwd.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

// A category link of a product.
struct CategoryIds {
    OptText id;
    OptInt position;

    static CategoryIds fromJson(const reading::Value& json);
};

// One option value of an option group.
struct Values {
    OptText label;
    // The surcharge of the option, as text.
    OptText optionPrice;

    static Values fromJson(const reading::Value& json);
    nlohmann::ordered_json toJson() const;
};

// An option group of a product.
struct Variations {
    OptText name;
    OptText type;
    OptInt min;
    OptInt max;
    OptText required;
    // A malformed value fails the whole group.
    std::optional<std::vector<Values>> values;

    static Variations fromJson(const reading::Value& json);
    nlohmann::ordered_json toJson() const;
};

// An add-on of a product. On a cart line, qty is how many the line carries (none counts as 1).
struct AddOns {
    OptInt id;
    OptText name;
    OptDecimal price;
    OptInt status;
    OptInt qty;

    static AddOns fromJson(const reading::Value& json);
    nlohmann::ordered_json toJson() const;
};

struct Translations {
    OptInt id;
    OptText translationableType;
    OptInt translationableId;
    OptText locale;
    OptText key;
    OptText value;

    static Translations fromJson(const reading::Value& json);
};

struct Pivot {
    OptInt foodId;
    OptInt tagId;

    static Pivot fromJson(const reading::Value& json);
};

struct Tags {
    OptInt id;
    OptText tag;
    OptText createdAt;
    OptText updatedAt;
    std::optional<Pivot> pivot;

    static Tags fromJson(const reading::Value& json);
};

struct Cuisines {
    OptInt id;
    OptText name;
    OptText image;

    static Cuisines fromJson(const reading::Value& json);
};
