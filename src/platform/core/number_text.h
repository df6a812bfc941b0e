#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string_view>

namespace pos {

// The text form of numbers as the back-end prints them and as requests carry them: integers as
// their digits, decimals in their shortest round-trip form written in plain digits (no exponent,
// "0.0000005"), with ".0" when whole ("14.0").
QString integerText(std::int64_t value);
QString decimalText(double value);

// Room for any decimal's text: the shortest fixed form that reads back to the same double is at
// most 330 characters (the smallest subnormal).
using DecimalDigits = std::array<char, 340>;
// The decimal's text, as decimalText gives it, written into `digits`.
std::string_view decimalText(double value, DecimalDigits& digits);

} // namespace pos
