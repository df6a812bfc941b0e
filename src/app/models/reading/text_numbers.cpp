#include "app/models/reading/text_numbers.h"

#include "platform/core/json/value.h"
#include "platform/core/number_text.h"

#include <cctype>
#include <charconv>

namespace reading {

namespace {

std::string_view trimmed(std::string_view text) {
    // A printable ASCII byte is no space in any locale: the locale is asked only about the rest.
    const auto blank = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte <= ' ' || byte >= 0x7F) && std::isspace(byte) != 0;
    };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// from_chars takes no leading "+"; a "+" before anything but a digit or point is no number.
std::string_view unsigned_plus(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' &&
        (std::isdigit(static_cast<unsigned char>(text[1])) || text[1] == '.'))
        text.remove_prefix(1);
    return text;
}

bool startsLikeDecimal(std::string_view text) {
    std::size_t at = !text.empty() && text.front() == '-' ? 1 : 0;
    return at < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '.');
}

} // namespace

std::string textForm(const Value* value) {
    if (value == nullptr)
        return "null";
    switch (value->kind()) {
    case Value::Kind::string:
        return std::string(value->string());
    case Value::Kind::decimal:
        return pos::decimalText(value->number()).toStdString();
    default:
        return value->text();
    }
}

std::optional<double> parseDecimal(std::string_view text) {
    text = unsigned_plus(trimmed(text));
    if (!startsLikeDecimal(text))
        return std::nullopt;
    double result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return result;
}

std::optional<qint64> parseInteger(std::string_view text) {
    text = unsigned_plus(trimmed(text));
    long long result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return qint64(result);
}

std::optional<Number> parseNumber(std::string_view text) {
    if (const auto integer = parseInteger(text))
        return Number(*integer);
    if (const auto decimal = parseDecimal(text))
        return Number(*decimal);
    return std::nullopt;
}

} // namespace reading
