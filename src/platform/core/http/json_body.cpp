#include "platform/core/http/json_body.h"

#include <nlohmann/json.hpp>

namespace pos::http {

QByteArray jsonBody(const nlohmann::ordered_json& body) {
    return QByteArray::fromStdString(body.dump());
}

} // namespace pos::http
