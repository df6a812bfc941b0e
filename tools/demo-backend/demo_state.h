#pragma once

#include "http/http_message.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

// Everything the demo back-end knows, in memory: the seed data as loaded and changed by the
// requests since, and the tokens it has issued.
class DemoState {
public:
    explicit DemoState(nlohmann::json data)
        : data_(std::move(data)) {}

    nlohmann::json& data() { return data_; }

    std::string issueToken();
    // True when the request carries "Authorization: Bearer <a token issued here>".
    bool isSignedIn(const pos::http::HttpRequest& request) const;

private:
    nlohmann::json data_;
    std::set<std::string> tokens_;
};
