#include "app/data/online/api_request.h"

#include "app/core/functions/lang.h"
#include "platform/core/http/exchange.h"
#include "platform/core/http/json_body.h"
#include "platform/core/http/multipart_form.h"
#include "platform/core/http/query_string.h"
#include "platform/core/installation_settings.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <memory>
#include <qcoro/qcorotask.h>
#include <utility>
#include <vector>

namespace {

struct Client {
    QUrl baseUrl;
    std::vector<std::pair<QByteArray, QByteArray>> headers; // in the order they are sent
};

using ClientPtr = std::shared_ptr<const Client>;

ClientPtr& plainSlot() {
    static ClientPtr client;
    return client;
}

ClientPtr& signedInSlot() {
    static ClientPtr client;
    return client;
}

ClientPtr makeClient(std::vector<std::pair<QByteArray, QByteArray>> headers) {
    headers.emplace_back("Accept-Language", getLang().toUtf8());
    return std::make_shared<const Client>(
        Client{pos::installationSettings().apiBaseUrl, std::move(headers)});
}

// The plain client's language is fixed at its first use.
ClientPtr plainClient() {
    if (!plainSlot())
        plainSlot() = makeClient({});
    return plainSlot();
}

ClientPtr chooseClient(bool signedIn) {
    if (!signedIn)
        return plainClient();
    if (!signedInSlot())
        throw pos::TransportError(pos::TransportError::Kind::NotSignedIn,
                                  "a signed-in request was made before any sign-in");
    return signedInSlot();
}

QNetworkAccessManager* network() {
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == QLatin1String("https") ? 443 : 80) ==
               b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

QNetworkRequest buildRequest(const Client& client, const QString& path, const QByteArray& query) {
    const bool absolute =
        path.startsWith(QLatin1String("http:")) || path.startsWith(QLatin1String("https:"));
    QString address = absolute ? path : client.baseUrl.toString() + path;
    if (!query.isEmpty())
        address += (address.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) +
                   QString::fromLatin1(query);
    const QUrl url = QUrl::fromEncoded(address.toUtf8());
    QNetworkRequest request(url);
    for (const auto& [name, value] : client.headers) {
        // The token is for the back-end alone, never for an address taken whole.
        if (name == "Authorization" && !sameOrigin(url, client.baseUrl))
            continue;
        request.setRawHeader(name, value);
    }
    // A redirect to another origin would carry the token there: it comes back as the reply.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    return request;
}

QCoro::Task<pos::ApiReply> send(const ClientPtr& client, const QString& path,
                                const QByteArray& query, QByteArray verb,
                                std::optional<pos::http::OutgoingBody> body,
                                std::shared_ptr<pos::http::ListReading> list = nullptr) {
    return pos::http::exchange(network(), buildRequest(*client, path, query), std::move(verb),
                               std::move(body), pos::installationSettings().requestTimeoutSeconds,
                               std::move(list));
}

pos::http::OutgoingBody jsonBody(const nlohmann::ordered_json& map) {
    return {"application/json", pos::http::jsonBody(map), true};
}

} // namespace

// GCC 12 destroys the temporaries of a co_await expression twice: each request is started in a
// statement of its own and only then awaited.

QCoro::Task<pos::ApiReply> ApiRequest::getRequest(QString path, nlohmann::ordered_json params,
                                                  bool requireToken,
                                                  std::shared_ptr<pos::http::ListReading> list) {
    const ClientPtr client = chooseClient(requireToken);
    auto sending =
        send(client, path, pos::http::queryString(params), "GET", std::nullopt, std::move(list));
    co_return co_await std::move(sending);
}

QCoro::Task<pos::ApiReply> ApiRequest::postRequest(nlohmann::ordered_json map, QString path,
                                                   bool requiredToken) {
    const ClientPtr client = chooseClient(requiredToken);
    auto form = pos::http::multipartForm(map);
    auto sending =
        send(client, path, {}, "POST", pos::http::OutgoingBody{form.contentType, form.body, false});
    co_return co_await std::move(sending);
}

QCoro::Task<pos::ApiReply> ApiRequest::putRequest(nlohmann::ordered_json map, QString path) {
    const ClientPtr client = chooseClient(true);
    auto sending = send(client, path, {}, "PUT", jsonBody(map));
    co_return co_await std::move(sending);
}

QCoro::Task<pos::ApiReply> ApiRequest::deleteRequest(QString path, nlohmann::ordered_json data) {
    const ClientPtr client = chooseClient(true);
    std::optional<pos::http::OutgoingBody> body;
    if (!data.is_null())
        body = jsonBody(data);
    auto sending = send(client, path, {}, "DELETE", std::move(body));
    co_return co_await std::move(sending);
}

void ApiRequest::createSignedInClient(const QString& token) {
    signedInSlot() = makeClient({{"Authorization", "Bearer " + token.toUtf8()}});
}

void ApiRequest::dropSignedInClient() {
    signedInSlot().reset();
}

bool ApiRequest::hasSignedInClient() {
    return bool(signedInSlot());
}

void ApiRequest::resetClients() {
    plainSlot().reset();
    signedInSlot().reset();
}
