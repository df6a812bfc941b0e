#pragma once

#include "platform/core/http/api_reply.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <optional>
#include <qcoro/qcorofwd.h>

class QNetworkAccessManager;

namespace pos::http {

struct OutgoingBody {
    QByteArray contentType;
    QByteArray bytes;
    // False sends the body so that the network stack cannot resend it.
    bool replayable = true;
};

// Sends one request and awaits its reply. Every HTTP status is a reply; a transfer that receives
// nothing for `timeoutSeconds`, and every other transport failure, throws TransportError; a body
// declared as JSON that does not parse throws ReplyError.
QCoro::Task<ApiReply> exchange(QNetworkAccessManager* network, QNetworkRequest request,
                               QByteArray verb, std::optional<OutgoingBody> body,
                               int timeoutSeconds);

} // namespace pos::http
