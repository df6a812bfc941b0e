#pragma once

#include "app/models/field_types.h"
#include "platform/core/json/value_fwd.h"

#include <nlohmann/json_fwd.hpp>

// A branch of the vendor, with its materials store and damaged-goods store.
struct RestaurantModel {
    OptInt id;
    OptText name;
    OptInt stockId;
    OptInt damageStockId;

    static RestaurantModel fromJson(const reading::Value& json);

    friend bool operator==(const RestaurantModel&, const RestaurantModel&) = default;
};
