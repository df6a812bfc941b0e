#include "support/core/readable_json.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace pos::test {

reading::Document parsed(std::string_view text) {
    std::optional<reading::Document> document = reading::Document::parse(text);
    if (!document)
        throw std::invalid_argument("the test's JSON text does not parse");
    return std::move(*document);
}

reading::Document readable(const nlohmann::json& json) {
    return parsed(json.dump());
}

} // namespace pos::test
