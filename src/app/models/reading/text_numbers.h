#pragma once

#include "app/models/reading/number.h"
#include "platform/core/json/value_fwd.h"

#include <optional>
#include <string>
#include <string_view>

namespace reading {

// The text form of a JSON value as the back-end prints it: a string unchanged, an integer as its
// digits, a decimal always with a fractional part ("14.0"), true/false, and "null" for null or an
// absent value (nullptr).
std::string textForm(const Value* value);

// Plain decimal notation only: an optional sign, digits with an optional fraction and exponent,
// blanks around it allowed. "NaN", "Infinity" and hexadecimal are not numbers here.
std::optional<double> parseDecimal(std::string_view text);
// An optional sign and decimal digits that fit in 64 bits.
std::optional<qint64> parseInteger(std::string_view text);
// An integer when the text is one, a decimal otherwise.
std::optional<Number> parseNumber(std::string_view text);

} // namespace reading
