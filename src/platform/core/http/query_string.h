#pragma once

#include <QByteArray>
#include <nlohmann/json_fwd.hpp>

namespace pos::http {

// The query string of the map `params` (without "?"): the fields of formFields in their order,
// name and value percent-encoded (everything but letters, digits and "-._~", so "+" and "[]"
// too), a null value as the bare name.
QByteArray queryString(const nlohmann::ordered_json& params);

} // namespace pos::http
