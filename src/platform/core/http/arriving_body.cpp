#include "platform/core/http/arriving_body.h"

#include "platform/core/http/arriving_list.h"
#include "platform/core/http/exchange.h"
#include "platform/core/huge_pages.h"
#include "platform/core/json/value.h"

#include <QNetworkReply>
#include <QThreadPool>
#include <algorithm>
#include <utility>

namespace pos::http {

struct ArrivingBody::Arrival {
    // Shared with the list, which reads it where it lies.
    std::shared_ptr<QByteArray> body = std::make_shared<QByteArray>();
    std::shared_ptr<ListReading> reading;
    std::shared_ptr<ArrivingList> list;
};

namespace {

constexpr qsizetype kPadding = qsizetype(reading::Document::kPadding);

// Appends what `reply` holds to the body, keeping room for the padding after it.
void appendAvailable(ArrivingBody::Arrival& arrival, QNetworkReply& reply) {
    const qint64 available = reply.bytesAvailable();
    if (available <= 0)
        return;
    QByteArray& body = *arrival.body;
    const qsizetype at = body.size();
    const qsizetype needed = at + qsizetype(available) + kPadding;
    if (body.capacity() < needed) {
        // More than declared: the list lets the buffer go, keeping what it reads meanwhile.
        if (arrival.list)
            std::exchange(arrival.list, nullptr)->moving(body);
        // Grown by half again at least, so that a body of no declared length is copied a few
        // times in all, not once a piece.
        body.reserve(std::max(needed, body.capacity() + body.capacity() / 2));
    }
    body.resize(at + qsizetype(available));
    const qint64 read = reply.read(body.data() + at, available);
    body.resize(at + qsizetype(std::max(read, qint64(0))));
    if (arrival.list)
        arrival.list->arrived(std::size_t(body.size()));
}

// A reply worth reading as a list while it arrives: successful, of a declared length.
bool readsAsList(const QNetworkReply& reply, bool declared, qint64 length) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return declared && status >= 200 && status < 300 && ArrivingList::worthFor(length);
}

} // namespace

ArrivingBody::ArrivingBody(QNetworkReply& reply, std::shared_ptr<ListReading> list)
    : reply_(reply)
    , arrival_(std::make_shared<Arrival>()) {
    arrival_->reading = std::move(list);
    QNetworkReply* source = &reply;
    QObject::connect(source, &QNetworkReply::metaDataChanged, source, [source, arrival = arrival_] {
        // A length past the limit ends the transfer instead.
        bool declared = false;
        const qint64 length =
            source->header(QNetworkRequest::ContentLengthHeader).toLongLong(&declared);
        QByteArray& body = *arrival->body;
        if (!declared || length <= 0 || length > maxReplyBytes || !body.isEmpty())
            return;
        body.reserve(qsizetype(length) + kPadding);
        if (arrival->reading && !arrival->list && readsAsList(*source, declared, length))
            arrival->list = std::make_shared<ArrivingList>(arrival->body, std::size_t(length),
                                                           arrival->reading);
    });
    QObject::connect(source, &QNetworkReply::readyRead, source,
                     [source, arrival = arrival_] { appendAvailable(*arrival, *source); });
}

ArrivingBody::~ArrivingBody() {
    if (!arrival_->list)
        return;
    // What the list read is let go on the pool, not on this thread with the reply.
    arrival_->list->abandon();
    QThreadPool::globalInstance()->start([list = std::move(arrival_->list)] {});
}

QByteArray ArrivingBody::take() {
    appendAvailable(*arrival_, reply_);
    QByteArray& body = *arrival_->body;
    // Anything the reply did not count as available, which it does not once finished.
    const QByteArray rest = reply_.readAll();
    if (!rest.isEmpty()) {
        if (arrival_->list)
            std::exchange(arrival_->list, nullptr)->moving(body);
        body += rest;
    }
    // The list's runs may still read the buffer: it is shared with them, not handed over.
    if (arrival_->list)
        return body;
    return std::exchange(body, QByteArray());
}

std::shared_ptr<ArrivingList> ArrivingBody::list() const {
    return arrival_->list;
}

} // namespace pos::http
