#include "platform/core/http/arriving_body.h"

#include "platform/core/http/exchange.h"
#include "platform/core/json/value.h"

#include <QNetworkReply>
#include <algorithm>
#include <utility>

namespace pos::http {
namespace {

constexpr qsizetype kPadding = qsizetype(reading::Document::kPadding);

// Appends what `reply` holds to `body`, keeping room for the padding after it.
void appendAvailable(QByteArray& body, QNetworkReply& reply) {
    const qint64 available = reply.bytesAvailable();
    if (available <= 0)
        return;
    const qsizetype at = body.size();
    const qsizetype needed = at + qsizetype(available) + kPadding;
    // Grown by half again at least, so that a body of no declared length is copied a few times
    // in all, not once a piece.
    if (body.capacity() < needed)
        body.reserve(std::max(needed, body.capacity() + body.capacity() / 2));
    body.resize(at + qsizetype(available));
    const qint64 read = reply.read(body.data() + at, available);
    body.resize(at + qsizetype(std::max(read, qint64(0))));
}

} // namespace

ArrivingBody::ArrivingBody(QNetworkReply& reply)
    : reply_(reply)
    , body_(std::make_shared<QByteArray>()) {
    QNetworkReply* source = &reply;
    QObject::connect(source, &QNetworkReply::metaDataChanged, source, [source, body = body_] {
        // A length past the limit ends the transfer instead.
        bool declared = false;
        const qint64 length =
            source->header(QNetworkRequest::ContentLengthHeader).toLongLong(&declared);
        if (declared && length > 0 && length <= maxReplyBytes && body->isEmpty())
            body->reserve(qsizetype(length) + kPadding);
    });
    QObject::connect(source, &QNetworkReply::readyRead, source,
                     [source, body = body_] { appendAvailable(*body, *source); });
}

QByteArray ArrivingBody::take() {
    appendAvailable(*body_, reply_);
    // Anything the reply did not count as available, which it does not once finished.
    *body_ += reply_.readAll();
    return std::exchange(*body_, QByteArray());
}

} // namespace pos::http
