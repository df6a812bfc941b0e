#include "demo_routes.h"

#include <QStringList>
#include <map>
#include <utility>

namespace {

struct Route {
    bool signedIn;
    DemoHandler handler;
    bool readsOnly = false;
};

std::map<std::pair<QByteArray, QString>, Route>& routes() {
    static std::map<std::pair<QByteArray, QString>, Route> table;
    return table;
}

} // namespace

std::optional<QString> DemoRequest::field(const QString& name) const {
    for (const auto& part : pos::http::multipartParts(http.header("Content-Type"), http.body))
        if (part.name == name)
            return part.value;
    return std::nullopt;
}

std::optional<QString> DemoRequest::query(const QString& name) const {
    for (const auto& [key, value] : http.queryItems())
        if (key == name)
            return value.value_or(QString());
    return std::nullopt;
}

nlohmann::json DemoRequest::json() const {
    return nlohmann::json::parse(http.body.toStdString(), nullptr, false);
}

pos::http::HttpResponse jsonReply(int status, const nlohmann::json& body) {
    return pos::http::HttpResponse::json(status, QByteArray::fromStdString(body.dump()));
}

bool registerDemoRoute(const char* method, const char* path, bool signedIn, DemoHandler handler,
                       bool readsOnly) {
    routes()[{QByteArray(method), QString::fromUtf8(path)}] = {signedIn, std::move(handler),
                                                               readsOnly};
    return true;
}

pos::http::HttpResponse routeDemoRequest(DemoState& state, const pos::http::HttpRequest& request) {
    QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(request.path));
    if (!path.startsWith(QLatin1String("/api/"))) {
        // The back office's own pages, registered by their whole path.
        const auto page = routes().find({request.method, path});
        if (page == routes().end())
            return jsonReply(404, {{"status", false}, {"message", "not found"}});
        return page->second.handler(state, DemoRequest{request, path});
    }
    path = path.mid(5);
    std::optional<qint64> pathId;
    auto found = routes().find({request.method, path});
    if (found == routes().end()) {
        // The first numeric segment may be a route's "{id}".
        QStringList segments = path.split(QLatin1Char('/'));
        for (QString& segment : segments) {
            bool number = false;
            const qint64 id = segment.toLongLong(&number);
            if (number) {
                segment = QStringLiteral("{id}");
                pathId = id;
                break;
            }
        }
        found = routes().find({request.method, segments.join(QLatin1Char('/'))});
    }
    if (found == routes().end())
        return jsonReply(404, {{"status", false}, {"message", "not found"}});
    if (found->second.signedIn && !state.isSignedIn(request))
        return jsonReply(401, {{"message", "Unauthenticated."}});
    if (!found->second.readsOnly)
        state.changed();
    return found->second.handler(state, DemoRequest{request, path, pathId});
}
