#include "platform/core/http/form_fields.h"

#include "platform/core/number_text.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace pos::http {
namespace {

void flatten(const QString& name, const nlohmann::ordered_json& value,
             std::vector<FormField>& out) {
    if (value.is_null()) {
        out.push_back({name, std::nullopt});
    } else if (value.is_object()) {
        for (const auto& [key, item] : value.items())
            flatten(name + QLatin1Char('[') + QString::fromStdString(key) + QLatin1Char(']'), item,
                    out);
    } else if (value.is_array()) {
        int index = 0;
        for (const auto& item : value) {
            if (item.is_structured())
                flatten(name + QLatin1Char('[') + QString::number(index) + QLatin1Char(']'), item,
                        out);
            else
                flatten(name, item, out);
            ++index;
        }
    } else {
        out.push_back({name, scalarText(value)});
    }
}

} // namespace

QString scalarText(const nlohmann::ordered_json& value) {
    switch (value.type()) {
    case nlohmann::ordered_json::value_t::string:
        return QString::fromStdString(value.get_ref<const std::string&>());
    case nlohmann::ordered_json::value_t::boolean:
        return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    case nlohmann::ordered_json::value_t::number_integer:
        return integerText(value.get<std::int64_t>());
    case nlohmann::ordered_json::value_t::number_unsigned:
        return QString::number(value.get<std::uint64_t>());
    case nlohmann::ordered_json::value_t::number_float:
        return decimalText(value.get<double>());
    default:
        throw std::invalid_argument("not a scalar value: " + value.dump());
    }
}

std::vector<FormField> formFields(const nlohmann::ordered_json& fields) {
    std::vector<FormField> out;
    if (fields.is_null())
        return out;
    if (!fields.is_object())
        throw std::invalid_argument("form fields must be a map, not " + fields.dump());
    for (const auto& [key, value] : fields.items())
        flatten(QString::fromStdString(key), value, out);
    return out;
}

} // namespace pos::http
