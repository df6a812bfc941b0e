#include "platform/core/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace pos {

QString integerText(std::int64_t value) {
    return QString::number(value);
}

QString decimalText(double value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Plain digits, never an exponent: the back-end reads "1e+20" as text, not as a number. The
    // shortest fixed form that reads back to the same double is at most 330 characters (the
    // smallest subnormal).
    std::array<char, 400> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed)
            .ptr;
    const std::string_view digits(buffer.data(), end - buffer.data());
    QString text = QString::fromLatin1(digits.data(), qsizetype(digits.size()));
    if (digits.find('.') == std::string_view::npos)
        text += QStringLiteral(".0");
    return text;
}

} // namespace pos
