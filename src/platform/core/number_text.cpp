#include "platform/core/number_text.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace pos {

QString integerText(std::int64_t value) {
    return QString::number(value);
}

std::string_view decimalText(double value, DecimalDigits& digits) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Plain digits, never an exponent: the back-end reads "1e+20" as text, not as a number.
    char* end = std::to_chars(digits.data(), digits.data() + digits.size() - 2, value,
                              std::chars_format::fixed)
                    .ptr;
    if (std::string_view(digits.data(), std::size_t(end - digits.data())).find('.') ==
        std::string_view::npos) {
        *end++ = '.';
        *end++ = '0';
    }
    return std::string_view(digits.data(), std::size_t(end - digits.data()));
}

QString decimalText(double value) {
    DecimalDigits digits;
    const std::string_view text = decimalText(value, digits);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace pos
