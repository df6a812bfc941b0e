#pragma once

#include <QString>
#include <cstdint>

namespace pos {

// The text form of numbers as the back-end prints them and as requests carry them: integers as
// their digits, decimals in their shortest round-trip form written in plain digits (no exponent,
// "0.0000005"), with ".0" when whole ("14.0").
QString integerText(std::int64_t value);
QString decimalText(double value);

} // namespace pos
