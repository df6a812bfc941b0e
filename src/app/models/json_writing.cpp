#include "app/models/json_writing.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json nullable(const OptText& value) {
    return value ? nlohmann::ordered_json(value->toStdString()) : nlohmann::ordered_json();
}
nlohmann::ordered_json nullable(const OptInt& value) {
    return value ? nlohmann::ordered_json(std::int64_t(*value)) : nlohmann::ordered_json();
}
nlohmann::ordered_json nullable(const OptDecimal& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json();
}
nlohmann::ordered_json nullable(const OptNumber& value) {
    return value ? value->toJson() : nlohmann::ordered_json();
}
nlohmann::ordered_json nullable(const OptBool& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json();
}
nlohmann::ordered_json nullable(const std::optional<QDateTime>& value) {
    return value ? nlohmann::ordered_json(reading::isoTextWithMilliseconds(*value).toStdString())
                 : nlohmann::ordered_json();
}

nlohmann::ordered_json asWritten(const nlohmann::json& value) {
    return nlohmann::ordered_json::parse(value.dump());
}
