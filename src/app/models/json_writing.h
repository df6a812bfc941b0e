#pragma once

#include "app/models/field_types.h"
#include "app/models/reading/iso_date_time.h"

#include <nlohmann/json.hpp>

// A field as the written forms carry it: its value, or null when it has none.
inline nlohmann::ordered_json nullable(const OptText& value) {
    return value ? nlohmann::ordered_json(value->toStdString()) : nlohmann::ordered_json();
}
inline nlohmann::ordered_json nullable(const OptInt& value) {
    return value ? nlohmann::ordered_json(std::int64_t(*value)) : nlohmann::ordered_json();
}
inline nlohmann::ordered_json nullable(const OptDecimal& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json();
}
inline nlohmann::ordered_json nullable(const OptNumber& value) {
    return value ? value->toJson() : nlohmann::ordered_json();
}
inline nlohmann::ordered_json nullable(const OptBool& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json();
}
// Date-times as ISO-8601 text with milliseconds ("2025-01-31T09:30:00.000", "…Z" in UTC).
inline nlohmann::ordered_json nullable(const std::optional<QDateTime>& value) {
    return value ? nlohmann::ordered_json(reading::isoTextWithMilliseconds(*value).toStdString())
                 : nlohmann::ordered_json();
}

// A value read "as it comes", written back unchanged.
inline nlohmann::ordered_json asWritten(const nlohmann::json& value) {
    return nlohmann::ordered_json::parse(value.dump());
}
