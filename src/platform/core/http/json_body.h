#pragma once

#include <QByteArray>
#include <nlohmann/json_fwd.hpp>

namespace pos::http {

// The JSON text of a request body: keys in the order written, decimals in their shortest form
// with ".0" when whole. Null gives "null".
QByteArray jsonBody(const nlohmann::ordered_json& body);

} // namespace pos::http
