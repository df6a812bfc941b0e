#include "platform/core/number_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace pos {

QString integerText(std::int64_t value) {
    return QString::number(value);
}

QString decimalText(double value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    std::array<char, 64> buffer{};
    // Whole values below 1e21 print as digits with ".0"; everything else in the shortest form
    // that reads back to the same double.
    if (value == std::trunc(value) && std::fabs(value) < 1e21) {
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::fixed)
                             .ptr;
        return QString::fromLatin1(buffer.data(), end - buffer.data()) + QStringLiteral(".0");
    }
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

} // namespace pos
