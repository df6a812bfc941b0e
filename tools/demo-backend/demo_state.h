#pragma once

#include "http/http_message.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

// Everything the demo back-end knows, in memory: the seed data as loaded and changed by the
// requests since, and the tokens it has issued.
class DemoState {
public:
    explicit DemoState(nlohmann::json data)
        : data_(std::move(data)) {}

    nlohmann::json& data() { return data_; }

    // Advances with every request that may change the data, so that what is worked out from it
    // (the catalogue's search index) holds for as long as the revision stays.
    std::uint64_t revision() const { return revision_; }
    void changed() { ++revision_; }

    // A new token for the account signed in with `email`.
    std::string issueToken(const std::string& email);
    // True when the request carries "Authorization: Bearer <a token issued here>".
    bool isSignedIn(const pos::http::HttpRequest& request) const;
    // The e-mail of the account the request's token was issued to; empty without one.
    std::string accountOf(const pos::http::HttpRequest& request) const;

    // Where real-time events go: the channel, the event's name and its data as a JSON object.
    using Announcer = std::function<void(const QString&, const QString&, const nlohmann::json&)>;
    void setAnnouncer(Announcer announcer) { announcer_ = std::move(announcer); }
    // Sends the event to the boards subscribed to the channel; nothing without an announcer.
    void announce(const QString& channel, const QString& event, const nlohmann::json& data) const {
        if (announcer_)
            announcer_(channel, event, data);
    }

private:
    nlohmann::json data_;
    std::uint64_t revision_ = 0;
    std::map<std::string, std::string> tokens_;
    Announcer announcer_;
};
