#pragma once

#include "app/models/field_types.h"
#include "platform/core/json/value_fwd.h"

#include <nlohmann/json_fwd.hpp>

// A dining table or a waiter. The board also makes name-only entries for its filter placeholders.
struct MasterData {
    OptInt id;
    OptText key;
    OptText name;
    OptText value;
    OptBool isAvailable;
    OptInt orderId;

    static MasterData fromJson(const reading::Value& json);
};
