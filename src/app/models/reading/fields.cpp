#include "app/models/reading/fields.h"

#include "app/models/reading/iso_date_time.h"
#include "app/models/reading/text_numbers.h"

namespace reading {

namespace {

using Kind = nlohmann::json::value_t;

bool isInteger(const nlohmann::json& value) {
    return value.is_number_integer() &&
           (value.is_number_unsigned() ? value.get<std::uint64_t>() <= INT64_MAX : true);
}

QString qtext(const nlohmann::json& value) {
    return QString::fromStdString(value.get_ref<const std::string&>());
}

// The text a number is parsed from. An array or an object is no number: it is not printed to
// find that out.
std::string numberText(const nlohmann::json* value) {
    return value != nullptr && value->is_structured() ? std::string() : reading::textForm(value);
}

} // namespace

std::string shownValue(const nlohmann::json* value) {
    // The value may be a whole reply: its text is never printed in full, nor walked into.
    constexpr std::size_t prefix = 37;
    if (value == nullptr)
        return "nothing";
    switch (value->type()) {
    case Kind::array:
        return "an array of " + std::to_string(value->size());
    case Kind::object:
        return "an object of " + std::to_string(value->size()) + " keys";
    case Kind::string: {
        const std::string& text = value->get_ref<const std::string&>();
        if (text.size() <= prefix)
            return "string " + value->dump();
        std::size_t cut = prefix;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut; // not inside a UTF-8 sequence
        return "string " + nlohmann::json(text.substr(0, cut)).dump() + "...";
    }
    default:
        return std::string(value->type_name()) + " " + value->dump();
    }
}

Fields::Fields(const nlohmann::json& object)
    : object_(object) {
    if (!object.is_object())
        throw ReadError({}, "expected a JSON object, got " + shownValue(&object));
}

const nlohmann::json* Fields::find(const char* key) const {
    const auto it = object_.find(key);
    if (it == object_.end() || it->is_null())
        return nullptr;
    return &*it;
}

void Fields::fail(const char* key, const char* expected, const nlohmann::json* got) const {
    throw ReadError(key, std::string("expected ") + expected + ", got " + shownValue(got));
}

const nlohmann::json& Fields::present(const char* key, const char* expected) const {
    const nlohmann::json* value = find(key);
    if (value == nullptr)
        fail(key, expected, nullptr);
    return *value;
}

const nlohmann::json& Fields::array(const char* key) const {
    const nlohmann::json& value = present(key, "an array");
    if (!value.is_array())
        fail(key, "an array", &value);
    return value;
}

std::optional<qint64> Fields::integer(const char* key) const {
    const nlohmann::json* value = find(key);
    if (value == nullptr)
        return std::nullopt;
    if (!isInteger(*value))
        fail(key, "an integer", value);
    return qint64(value->get<std::int64_t>());
}

qint64 Fields::integerOr(const char* key, qint64 fallback) const {
    return integer(key).value_or(fallback);
}

qint64 Fields::requiredInteger(const char* key) const {
    present(key, "an integer");
    return *integer(key);
}

std::optional<QString> Fields::text(const char* key) const {
    const nlohmann::json* value = find(key);
    if (value == nullptr)
        return std::nullopt;
    if (!value->is_string())
        fail(key, "a string", value);
    return qtext(*value);
}

QString Fields::textOr(const char* key, const QString& fallback) const {
    return text(key).value_or(fallback);
}

QString Fields::requiredText(const char* key) const {
    present(key, "a string");
    return *text(key);
}

std::optional<bool> Fields::boolean(const char* key) const {
    const nlohmann::json* value = find(key);
    if (value == nullptr)
        return std::nullopt;
    if (!value->is_boolean())
        fail(key, "true or false", value);
    return value->get<bool>();
}

bool Fields::booleanOr(const char* key, bool fallback) const {
    return boolean(key).value_or(fallback);
}

std::optional<Number> Fields::number(const char* key) const {
    const nlohmann::json* value = find(key);
    if (value == nullptr)
        return std::nullopt;
    if (isInteger(*value))
        return Number(qint64(value->get<std::int64_t>()));
    if (!value->is_number())
        fail(key, "a number", value);
    return Number(value->get<double>());
}

Number Fields::numberOr(const char* key, Number fallback) const {
    return number(key).value_or(fallback);
}

Number Fields::requiredNumber(const char* key) const {
    present(key, "a number");
    return *number(key);
}

std::optional<double> Fields::decimal(const char* key) const {
    const nlohmann::json* value = find(key);
    if (value == nullptr)
        return std::nullopt;
    if (value->type() != Kind::number_float)
        fail(key, "a decimal number", value);
    return value->get<double>();
}

bool Fields::flag(const char* key) const {
    const nlohmann::json* value = find(key);
    return value != nullptr && value->is_number() && value->get<double>() == 1.0;
}

QString Fields::textForm(const char* key) const {
    const nlohmann::json* value = find(key);
    if (value != nullptr && value->is_string())
        return qtext(*value);
    return QString::fromStdString(reading::textForm(value));
}

std::optional<double> Fields::lenientDecimal(const char* key) const {
    const nlohmann::json* value = find(key);
    if (value != nullptr && value->is_number())
        return value->get<double>();
    return parseDecimal(numberText(value));
}

double Fields::strictDecimal(const char* key) const {
    const auto result = lenientDecimal(key);
    if (!result)
        fail(key, "a number or a text holding one", find(key));
    return *result;
}

std::optional<qint64> Fields::lenientInteger(const char* key) const {
    const nlohmann::json* value = find(key);
    if (value != nullptr && isInteger(*value))
        return qint64(value->get<std::int64_t>());
    return parseInteger(numberText(value));
}

Number Fields::strictNumber(const char* key) const {
    const nlohmann::json* value = find(key);
    if (value != nullptr && value->is_number())
        return *number(key);
    const auto result = parseNumber(numberText(value));
    if (!result)
        fail(key, "a number or a text holding one", value);
    return *result;
}

Number Fields::strictNumberOrZero(const char* key) const {
    return find(key) == nullptr ? Number(0) : strictNumber(key);
}

double Fields::quantityText(const char* key) const {
    const nlohmann::json* value = find(key);
    if (value == nullptr)
        return 0.0;
    const auto result =
        value->is_string() ? parseDecimal(value->get_ref<const std::string&>()) : std::nullopt;
    if (!result)
        fail(key, "a text holding a decimal number", value);
    return *result;
}

void Fields::nullOnly(const char* key) const {
    if (const nlohmann::json* value = find(key))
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
    const auto it = object_.find(key);
    return it == object_.end() ? nlohmann::json() : *it;
}

std::vector<nlohmann::json> Fields::arrayOrEmpty(const char* key) const {
    if (find(key) == nullptr)
        return {};
    const nlohmann::json& value = array(key);
    return {value.begin(), value.end()};
}

std::vector<nlohmann::json> Fields::objectsOrEmpty(const char* key) const {
    const nlohmann::json* value = find(key);
    if (value == nullptr || !value->is_array())
        return {};
    for (const nlohmann::json& element : *value) {
        if (!element.is_object())
            return {};
    }
    return {value->begin(), value->end()};
}

} // namespace reading
