#include "platform/core/http/json_body.h"

#include "platform/core/number_text.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace pos::http {
namespace {

// nlohmann writes large and tiny decimals with an exponent ("1e+20"); every decimal here goes
// out as the plain digits the query and form writers use. Texts keep nlohmann's escaping.
void writeJson(const nlohmann::ordered_json& value, std::string& out) {
    using Kind = nlohmann::ordered_json::value_t;
    switch (value.type()) {
    case Kind::object: {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : value.items()) {
            if (!first)
                out += ',';
            first = false;
            out += nlohmann::ordered_json(key).dump();
            out += ':';
            writeJson(item, out);
        }
        out += '}';
        break;
    }
    case Kind::array: {
        out += '[';
        bool first = true;
        for (const auto& item : value) {
            if (!first)
                out += ',';
            first = false;
            writeJson(item, out);
        }
        out += ']';
        break;
    }
    case Kind::number_float: {
        const double number = value.get<double>();
        out += std::isfinite(number) ? decimalText(number).toStdString() : std::string("null");
        break;
    }
    default:
        out += value.dump();
    }
}

} // namespace

QByteArray jsonBody(const nlohmann::ordered_json& body) {
    std::string out;
    writeJson(body, out);
    return QByteArray::fromStdString(out);
}

} // namespace pos::http
