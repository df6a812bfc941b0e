#pragma once

#include <QString>
#include <nlohmann/json.hpp>

namespace pos {

// An HTTP reply as callers read it: any status, and the body decoded when it is JSON. A body that
// is not JSON is kept as a JSON string holding its text, so readers that need an object fail.
struct ApiReply {
    int statusCode = 0;
    nlohmann::json data;
    bool isJson = false;

    // The body's text when it was not JSON; empty otherwise.
    QString text() const {
        return !isJson && data.is_string() ? QString::fromStdString(data.get<std::string>())
                                           : QString();
    }
};

} // namespace pos
