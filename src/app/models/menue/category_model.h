#pragma once

#include "app/models/field_types.h"
#include "platform/core/json/value_fwd.h"

#include <nlohmann/json_fwd.hpp>

// A category, or a sub-category when it has a parent. Entries made in place (the barcode screen's
// "all categories") start empty and set only what they need.
struct CategoryModel {
    OptInt id;
    OptText code;
    OptText name;
    OptText image;
    // The main category of a sub-category; none for a main category.
    OptInt parentId;
    // 1 when the category belongs to the stock catalogue, respectively to the point of sale.
    OptInt isInventory;
    OptInt isPos;

    static CategoryModel fromJson(const reading::Value& json);

    friend bool operator==(const CategoryModel&, const CategoryModel&) = default;
};
