#pragma once

#include "platform/core/http/api_reply.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <memory>
#include <optional>
#include <qcoro/qcorofwd.h>

class QNetworkAccessManager;

namespace pos::http {

class ListReading;

// What the frame accepts of a reply. The largest real reply (a catalogue of 20,000 products) is
// a small part of maxReplyBytes; a transfer may last wholeTransferTimeouts request time-outs in
// all, however steadily its data trickles in.
inline constexpr qint64 maxReplyBytes = 32 * 1024 * 1024;
inline constexpr int wholeTransferTimeouts = 4;

struct OutgoingBody {
    QByteArray contentType;
    QByteArray bytes;
    // False sends the body so that the network stack cannot resend it.
    bool replayable = true;
};

// Sends one request and awaits its reply. Every HTTP status is a reply. A transfer that receives
// nothing for `timeoutSeconds` or lasts longer than wholeTransferTimeouts of them, a body cut
// short of its declared length (the network tells it), and every other transport failure throw
// TransportError. A body
// larger than maxReplyBytes, nested deeper than maxJsonNesting, or declared as JSON that does not
// parse throws ReplyError.
// With a `list` reading, a long successful reply that is one JSON array is read into the reading's
// records as it arrives: the reply then says `readAsItCame`, and holds no document.
QCoro::Task<ApiReply> exchange(QNetworkAccessManager* network, QNetworkRequest request,
                               QByteArray verb, std::optional<OutgoingBody> body,
                               int timeoutSeconds, std::shared_ptr<ListReading> list = nullptr);

} // namespace pos::http
