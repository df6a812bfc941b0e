#pragma once

#include "platform/core/json/value_fwd.h"

#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <optional>

// The common envelope of store, update and delete replies.
struct ResponseModel {
    bool status = false;
    QString message;
    // "data"."id": 0 when "data" is an object without one; none when "data" is missing, is not an
    // object, or its "id" is not an integer.
    std::optional<int> id;

    // Throws std::runtime_error naming the key when "status" is not a boolean or "message" is
    // not a text (or the reply is not an object).
    static ResponseModel fromMap(const reading::Value& map);
};
