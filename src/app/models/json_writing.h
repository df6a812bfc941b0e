#pragma once

#include "app/models/field_types.h"
#include "app/models/reading/iso_date_time.h"

#include <nlohmann/json_fwd.hpp>

// A field as the written forms carry it: its value, or null when it has none.
nlohmann::ordered_json nullable(const OptText& value);
nlohmann::ordered_json nullable(const OptInt& value);
nlohmann::ordered_json nullable(const OptDecimal& value);
nlohmann::ordered_json nullable(const OptNumber& value);
nlohmann::ordered_json nullable(const OptBool& value);
// Date-times as ISO-8601 text with milliseconds ("2025-01-31T09:30:00.000", "…Z" in UTC).
nlohmann::ordered_json nullable(const std::optional<QDateTime>& value);

// A value read "as it comes", written back unchanged.
nlohmann::ordered_json asWritten(const nlohmann::json& value);
