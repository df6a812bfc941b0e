#include "app/models/reading/number.h"

#include "platform/core/number_text.h"

#include <nlohmann/json.hpp>

double Number::toDouble() const {
    if (const auto* integer = std::get_if<qint64>(&value_))
        return double(*integer);
    return std::get<double>(value_);
}

qint64 Number::toInteger() const {
    if (const auto* integer = std::get_if<qint64>(&value_))
        return *integer;
    return qint64(std::get<double>(value_));
}

QString Number::text() const {
    if (const auto* integer = std::get_if<qint64>(&value_))
        return pos::integerText(*integer);
    return pos::decimalText(std::get<double>(value_));
}

nlohmann::ordered_json Number::toJson() const {
    if (const auto* integer = std::get_if<qint64>(&value_))
        return std::int64_t(*integer);
    return std::get<double>(value_);
}
