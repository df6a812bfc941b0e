#pragma once

#include "platform/core/http/api_reply.h"
#include "platform/core/http/request_errors.h"

#include <QString>
#include <memory>
#include <nlohmann/json.hpp>
#include <qcoro/qcorofwd.h>

namespace pos::http {
class ListReading;
}

// The HTTP frame every request goes through: a plain client (sign-in and barcode requests) and a
// signed-in client that adds the bearer token. Every HTTP status comes back as a reply; transport
// failures, a body declared as JSON that does not parse, and a signed-in request before any
// sign-in throw (pos::TransportError, pos::ReplyError).
class ApiRequest {
public:
    ApiRequest() = delete;

    // GET `path` with `params` (a map or null) as the query. A long list reply is read into `list`
    // as it arrives, when there is one (see pos::http::exchange).
    static QCoro::Task<pos::ApiReply>
    getRequest(QString path, nlohmann::ordered_json params = nullptr, bool requireToken = false,
               std::shared_ptr<pos::http::ListReading> list = nullptr);
    // POST `map` as a multipart form. The body is sent once only: a connection that closes
    // without a reply ends as a TransportError, never as a second POST.
    static QCoro::Task<pos::ApiReply> postRequest(nlohmann::ordered_json map, QString path,
                                                  bool requiredToken = false);
    // PUT `map` as a JSON body, on the signed-in client.
    static QCoro::Task<pos::ApiReply> putRequest(nlohmann::ordered_json map, QString path);
    // DELETE, with `data` as a JSON body unless it is null, on the signed-in client.
    static QCoro::Task<pos::ApiReply> deleteRequest(QString path,
                                                    nlohmann::ordered_json data = nullptr);

    // Installs a new signed-in client carrying `token`; requests already sent finish on the old.
    static void createSignedInClient(const QString& token);
    // Forgets the signed-in client (signing out).
    static void dropSignedInClient();
    static bool hasSignedInClient();

    // Drops both clients, so the next request builds them from the current installation settings
    // and language. Tests use it between fake back-ends.
    static void resetClients();
};
