#pragma once

#include "demo_state.h"
#include "http/http_message.h"
#include "http/multipart_parts.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// A request as the handlers read it.
struct DemoRequest {
    const pos::http::HttpRequest& http;
    QString path; // relative to "/api/", or the whole path of a site page
    // The number a route registered with "{id}" in its path matched there.
    std::optional<qint64> pathId = {};

    // The multipart field (first of that name), the query item, or the JSON body.
    std::optional<QString> field(const QString& name) const;
    std::optional<QString> query(const QString& name) const;
    nlohmann::json json() const;
};

using DemoHandler = std::function<pos::http::HttpResponse(DemoState&, const DemoRequest&)>;

// Replies in the back-end's kinds: the JSON text of `body`.
pos::http::HttpResponse jsonReply(int status, const nlohmann::json& body);

// Registers a handler for one method and path (one segment may be "{id}", matching a number);
// `signedIn` routes answer 401 without a token issued by this back-end. A path that starts with
// "/" is a page of the back office's site, outside "/api/", and takes no token. Handler files
// call it through DEMO_ROUTE at start-up, or through DEMO_READ_ROUTE for a handler that changes
// nothing: every other request advances the state's revision.
bool registerDemoRoute(const char* method, const char* path, bool signedIn, DemoHandler handler,
                       bool readsOnly = false);

// Answers one request from the registered routes (404 for any other).
pos::http::HttpResponse routeDemoRequest(DemoState& state, const pos::http::HttpRequest& request);

#define DEMO_ROUTE_CONCAT2(a, b) a##b
#define DEMO_ROUTE_CONCAT(a, b) DEMO_ROUTE_CONCAT2(a, b)
// DEMO_ROUTE("POST", "v1/auth/vendor/login", false, handler) in a handler file.
// The counter, not the line, names the registration: handler files compiled together would
// otherwise clash on a line both use.
#define DEMO_ROUTE(method, path, signedIn, handler)                                                \
    static const bool DEMO_ROUTE_CONCAT(demo_route_, __COUNTER__) =                                \
        registerDemoRoute(method, path, signedIn, handler);
// DEMO_READ_ROUTE("GET", "v1/x", true, handler) for a handler that only reads the state.
#define DEMO_READ_ROUTE(method, path, signedIn, handler)                                           \
    static const bool DEMO_ROUTE_CONCAT(demo_route_, __COUNTER__) =                                \
        registerDemoRoute(method, path, signedIn, handler, true);
