#pragma once

#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

namespace pos::http {

// One name/value pair of a query string or a multipart form. A null value has no text: the
// query writes its bare name, the form an empty field.
struct FormField {
    QString name;
    std::optional<QString> value;

    bool operator==(const FormField&) const = default;
};

// Flattens the map `fields` in its own order: a nested map gives one field per entry named
// "parent[key]"; a list item that is a map or a list is named by its index, "parent[0]"; a scalar
// list item repeats the parent's name; an empty list or map gives nothing. Booleans are "true" and
// "false", integers their digits, decimals their shortest text with a point ("2.0"). Null or an
// empty map gives no fields; any other top-level kind throws std::invalid_argument.
std::vector<FormField> formFields(const nlohmann::ordered_json& fields);

// The text a scalar JSON value is sent as.
QString scalarText(const nlohmann::ordered_json& value);

} // namespace pos::http
