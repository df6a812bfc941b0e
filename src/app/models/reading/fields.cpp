#include "app/models/reading/fields.h"

#include "app/models/reading/iso_date_time.h"
#include "app/models/reading/text_numbers.h"
#include "platform/core/json/short_hash.h"
#include "platform/core/number_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <nlohmann/json.hpp>

namespace reading {

namespace {

using Kind = Value::Kind;

// A decimal's text form, kept per thread for the last decimals of the same bits: printing the
// shortest text that reads back as the decimal costs more than the rest of reading it, and a
// list's decimals (rates, distances) repeat as its texts do.
QString decimalTextForm(double decimal) {
    struct Kept {
        std::uint64_t bits = 0;
        QString text; // null while nothing is kept: a decimal's text is never empty
    };
    constexpr int kKeptBits = 6;
    thread_local std::array<Kept, std::size_t(1) << kKeptBits> kept;
    const auto bits = std::bit_cast<std::uint64_t>(decimal);
    Kept& place = kept[std::size_t((bits * 0x9E3779B97F4A7C15ull) >> (64 - kKeptBits))];
    if (place.text.isNull() || place.bits != bits) {
        pos::DecimalDigits digits;
        place = {bits, sharedText(pos::decimalText(decimal, digits))};
    }
    return place.text;
}

// A decimal read from a text, kept per thread for the last texts of the same bytes: a list's
// prices and rates come as texts, which repeat from record to record, and reading one costs more
// than the rest of its field. Only a text that starts and ends with a printable byte is kept, as
// the blanks trimmed around the others may depend on the locale. A field whose texts were found
// nowhere this many times in a row (a price of each product) has them read without a look until
// its count wraps round, counted where its texts would be found among the shared texts.
[[gnu::noinline]] std::optional<double> decimalOfText(std::string_view text, TextPlace& field) {
    constexpr std::size_t kLongestKept = 15;
    constexpr std::uint8_t kMissesBeforeUnkept = 8;
    const auto printable = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > ' ' && byte < 0x7F;
    };
    if (text.empty() || text.size() > kLongestKept || !printable(text.front()) ||
        !printable(text.back()) || (field.misses >= kMissesBeforeUnkept && ++field.misses != 0))
        return parseDecimal(text);
    struct Kept {
        std::uint8_t size = 0; // none kept while 0: a kept text is never empty
        std::array<char, kLongestKept> bytes{};
        std::optional<double> decimal;
    };
    constexpr int kKeptBits = 6;
    thread_local std::array<Kept, std::size_t(1) << kKeptBits> kept;
    Kept& place = kept[shortHash(text) & (kept.size() - 1)];
    if (place.size == text.size() && sameShortBytes(place.bytes.data(), text.data(), text.size())) {
        field.misses = 0;
        return place.decimal;
    }
    ++field.misses;
    place.size = std::uint8_t(text.size());
    std::memcpy(place.bytes.data(), text.data(), text.size());
    place.decimal = parseDecimal(text);
    return place.decimal;
}

} // namespace

std::string shownValue(const Value* value) {
    // The value may be a whole reply: its text is never printed in full, nor walked into.
    constexpr std::size_t prefix = 37;
    if (value == nullptr)
        return "nothing";
    switch (value->kind()) {
    case Kind::array:
        return "an array of " + std::to_string(value->size());
    case Kind::object:
        return "an object of " + std::to_string(value->size()) + " keys";
    case Kind::string: {
        const std::string_view text = value->string();
        if (text.size() <= prefix)
            return "string " + value->text();
        std::size_t cut = prefix;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut; // not inside a UTF-8 sequence
        return "string " + nlohmann::json(std::string(text.substr(0, cut))).dump() + "...";
    }
    default:
        return std::string(value->kindName()) + " " + value->text();
    }
}

// Values' lists left by Fields that have gone, for the next ones of the same thread.
std::vector<std::unique_ptr<Values>>& Fields::spareValues() {
    thread_local std::vector<std::unique_ptr<Values>> spare;
    return spare;
}

Fields::Fields(const Value& object) {
    if (!object.isObject())
        throw ReadError({}, "expected a JSON object, got " + shownValue(&object));
    auto& spare = spareValues();
    if (spare.empty()) {
        values_ = std::make_unique<Values>();
    } else {
        values_ = std::move(spare.back());
        spare.pop_back();
    }
    shape_ = &ObjectShape::acquire(object, *values_, ownShape_);
}

Fields::~Fields() {
    shape_->release();
    constexpr std::size_t kept = 16; // deeper than records nest
    if (auto& spare = spareValues(); spare.size() < kept)
        spare.push_back(std::move(values_));
}

void Fields::fail(const char* key, const char* expected, const Value* got) const {
    throw ReadError(key, std::string("expected ") + expected + ", got " + shownValue(got));
}

const Value& Fields::present(const char* key, const char* expected) const {
    const Value* value = find(key);
    if (value == nullptr)
        fail(key, expected, nullptr);
    return *value;
}

const Value& Fields::array(const char* key) const {
    const Value& value = present(key, "an array");
    if (!value.isArray())
        fail(key, "an array", &value);
    return value;
}

qint64 Fields::integerOr(const char* key, qint64 fallback) const {
    return integer(key).value_or(fallback);
}

qint64 Fields::requiredInteger(const char* key) const {
    present(key, "an integer");
    return *integer(key);
}

QString Fields::textOr(const char* key, const QString& fallback) const {
    return text(key).value_or(fallback);
}

QString Fields::requiredText(const char* key) const {
    present(key, "a string");
    return *text(key);
}

std::optional<bool> Fields::boolean(const char* key) const {
    const Value* value = find(key);
    if (value == nullptr)
        return std::nullopt;
    if (!value->isBoolean())
        fail(key, "true or false", value);
    return value->boolean();
}

bool Fields::booleanOr(const char* key, bool fallback) const {
    return boolean(key).value_or(fallback);
}

std::optional<Number> Fields::number(const char* key) const {
    const Value* value = find(key);
    if (value == nullptr)
        return std::nullopt;
    if (value->isInteger())
        return Number(value->integer());
    if (!value->isNumber())
        fail(key, "a number", value);
    return Number(value->number());
}

Number Fields::numberOr(const char* key, Number fallback) const {
    return number(key).value_or(fallback);
}

Number Fields::requiredNumber(const char* key) const {
    present(key, "a number");
    return *number(key);
}

std::optional<double> Fields::decimal(const char* key) const {
    const Value* value = find(key);
    if (value == nullptr)
        return std::nullopt;
    if (value->kind() != Kind::decimal)
        fail(key, "a decimal number", value);
    return value->number();
}

bool Fields::flag(const char* key) const {
    const Value* value = find(key);
    return value != nullptr && value->isNumber() && value->number() == 1.0;
}

QString Fields::textForm(const char* key) const {
    const Value* value = find(key);
    switch (value == nullptr ? Kind::null : value->kind()) {
    case Kind::string:
        return sharedText(value->string());
    case Kind::integer: {
        // Codes and counts repeat from record to record as much as names do.
        std::array<char, 24> digits{};
        const char* end =
            std::to_chars(digits.data(), digits.data() + digits.size(), value->integer()).ptr;
        return sharedText(std::string_view(digits.data(), std::size_t(end - digits.data())));
    }
    case Kind::decimal:
        return decimalTextForm(value->number());
    default:
        return QString::fromStdString(reading::textForm(value));
    }
}

// The text forms of the other kinds ("null", "true", an array's or an object's nothing) are no
// numbers, and a decimal's ("2.0", "NaN") is no integer: none of them is printed to find that out.
// A text is parsed where it is, without a copy of its own.
std::optional<double> Fields::lenientDecimal(const char* key) const {
    const std::uint32_t position = shape_->position(key);
    if (position == ObjectShape::absent)
        return std::nullopt;
    const Value& value = (*values_)[position];
    if (value.isNumber())
        return value.number();
    if (value.isString())
        return decimalOfText(value.string(), shape_->textPlace(position));
    return std::nullopt;
}

double Fields::strictDecimal(const char* key) const {
    const auto result = lenientDecimal(key);
    if (!result)
        fail(key, "a number or a text holding one", find(key));
    return *result;
}

std::optional<qint64> Fields::lenientInteger(const char* key) const {
    const Value* value = find(key);
    if (value != nullptr && value->isInteger())
        return value->integer();
    if (value != nullptr && value->isString())
        return parseInteger(value->string());
    return std::nullopt;
}

Number Fields::strictNumber(const char* key) const {
    const Value* value = find(key);
    if (value != nullptr && value->isNumber())
        return *number(key);
    const auto result =
        value != nullptr && value->isString() ? parseNumber(value->string()) : std::nullopt;
    if (!result)
        fail(key, "a number or a text holding one", value);
    return *result;
}

Number Fields::strictNumberOrZero(const char* key) const {
    return find(key) == nullptr ? Number(0) : strictNumber(key);
}

double Fields::quantityText(const char* key) const {
    const Value* value = find(key);
    if (value == nullptr)
        return 0.0;
    const auto result = value->isString() ? parseDecimal(value->string()) : std::nullopt;
    if (!result)
        fail(key, "a text holding a decimal number", value);
    return *result;
}

void Fields::nullOnly(const char* key) const {
    if (const Value* value = find(key))
        fail(key, "null", value);
}

std::optional<QDateTime> Fields::dateTime(const char* key) const {
    const auto value = text(key);
    return value ? parseIsoDateTime(*value) : std::nullopt;
}

QDateTime Fields::requiredDateTime(const char* key, const QString& fallback) const {
    const auto result = parseIsoDateTime(textOr(key, fallback));
    if (!result)
        fail(key, "an ISO-8601 date-time", find(key));
    return *result;
}

nlohmann::json Fields::raw(const char* key) const {
    const Value* value = member(key);
    return value == nullptr ? nlohmann::json() : value->toJson();
}

std::vector<nlohmann::json> Fields::arrayOrEmpty(const char* key) const {
    if (find(key) == nullptr)
        return {};
    std::vector<nlohmann::json> result;
    for (const Value element : array(key))
        result.push_back(element.toJson());
    return result;
}

std::vector<nlohmann::json> Fields::objectsOrEmpty(const char* key) const {
    const Value* value = find(key);
    if (value == nullptr || !value->isArray())
        return {};
    std::vector<nlohmann::json> result;
    for (const Value element : *value) {
        if (!element.isObject())
            return {};
        result.push_back(element.toJson());
    }
    return result;
}

} // namespace reading
