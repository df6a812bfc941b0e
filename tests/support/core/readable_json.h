#pragma once

#include "platform/core/json/value.h"

#include <QByteArray>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace pos::test {

// JSON text decoded as the client decodes replies. A text that is not JSON throws
// std::invalid_argument: a broken fixture, never a reading failure.
reading::Document parsed(std::string_view text);
inline reading::Document parsed(const char* text) {
    return parsed(std::string_view(text));
}
inline reading::Document parsed(const QByteArray& text) {
    return parsed(std::string_view(text.constData(), std::size_t(text.size())));
}

// A value a test built or edited, decoded from its text as a reply holding it would be.
reading::Document readable(const nlohmann::json& json);

} // namespace pos::test
