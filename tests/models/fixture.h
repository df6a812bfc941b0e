#pragma once

#include "app/models/reading/read_error.h"
#include "support/core/readable_json.h"

#include <QString>
#include <nlohmann/json_fwd.hpp>

namespace fixture {

// A reply fixture of tests/models/fixtures, parsed as the client parses replies.
nlohmann::json load(const char* name);

// A copy of `json` whose value at the JSON pointer `path` ("/details/0/quantity") is replaced by
// the raw JSON text `raw`, or removed when `raw` is "absent".
nlohmann::json with(nlohmann::json json, const char* path, const char* raw);

// Reads the record and tells "ok", or "fail <key>" with the path of the value that broke it.
template <class T> QString outcome(const nlohmann::json& json) {
    try {
        (void)T::fromJson(pos::test::readable(json));
        return QStringLiteral("ok");
    } catch (const reading::ReadError& error) {
        return QStringLiteral("fail ") + QString::fromStdString(error.key());
    }
}

// Compact JSON text of a written form.
QString text(const nlohmann::ordered_json& json);

} // namespace fixture
