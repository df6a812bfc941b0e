#include "platform/core/http/exchange.h"

#include "platform/core/http/arriving_body.h"
#include "platform/core/http/arriving_list.h"
#include "platform/core/http/one_shot_body.h"
#include "platform/core/http/request_errors.h"
#include "platform/core/json/json_nesting.h"
#include "platform/core/off_thread.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <memory>
#include <qcoro/qcoronetworkreply.h>

namespace pos::http {
namespace {

struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};

template <class Data>
QNetworkReply* sendWithBody(QNetworkAccessManager* network, const QNetworkRequest& request,
                            const QByteArray& verb, Data data) {
    if (verb == "POST")
        return network->post(request, data);
    if (verb == "PUT")
        return network->put(request, data);
    return network->sendCustomRequest(request, verb, data);
}

QNetworkReply* send(QNetworkAccessManager* network, QNetworkRequest& request,
                    const QByteArray& verb, const std::optional<OutgoingBody>& body) {
    if (!body) {
        if (verb == "GET")
            return network->get(request);
        if (verb == "DELETE")
            return network->deleteResource(request);
        return network->sendCustomRequest(request, verb);
    }
    request.setHeader(QNetworkRequest::ContentTypeHeader, body->contentType);
    request.setHeader(QNetworkRequest::ContentLengthHeader, qint64(body->bytes.size()));
    if (body->replayable)
        return sendWithBody(network, request, verb, body->bytes);
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* device = new OneShotBody(body->bytes);
    QNetworkReply* reply = sendWithBody(network, request, verb, device);
    device->setParent(reply);
    return reply;
}

// Why the frame ended a transfer itself; the network reports each as a cancelled request.
struct Ended {
    bool silent = false;  // nothing moved for the request time-out
    bool tooLong = false; // the whole transfer outlasted its limit
    bool tooLarge = false;
};

void stop(QNetworkReply* reply, bool& why) {
    why = true;
    // Not from inside the reply's own signal.
    QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

// Ends the transfer when nothing moves for `seconds`, when it lasts wholeTransferTimeouts times
// that in all, or when its body grows past maxReplyBytes (declared or counted).
void watch(QNetworkReply* reply, int seconds, std::shared_ptr<Ended> ended) {
    auto* silence = new QTimer(reply);
    silence->setSingleShot(true);
    silence->setInterval(seconds * 1000);
    QObject::connect(silence, &QTimer::timeout, reply,
                     [reply, ended] { stop(reply, ended->silent); });
    const auto restart = [silence] { silence->start(); };
    QObject::connect(reply, &QNetworkReply::uploadProgress, silence, restart);
    QObject::connect(reply, &QNetworkReply::downloadProgress, silence, restart);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, silence, restart);
    QObject::connect(reply, &QNetworkReply::finished, silence, &QTimer::stop);
    silence->start();

    auto* whole = new QTimer(reply);
    whole->setSingleShot(true);
    QObject::connect(whole, &QTimer::timeout, reply,
                     [reply, ended] { stop(reply, ended->tooLong); });
    QObject::connect(reply, &QNetworkReply::finished, whole, &QTimer::stop);
    whole->start(seconds * 1000 * wholeTransferTimeouts);

    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, ended](qint64 received, qint64 total) {
                         if (!ended->tooLarge &&
                             (received > maxReplyBytes || total > maxReplyBytes))
                             stop(reply, ended->tooLarge);
                     });
}

// The query may carry a customer's phone or name: a request is named by its path only.
std::string describe(const QNetworkReply& reply, const QByteArray& verb) {
    return " " + verb.toStdString() + " " +
           reply.url().adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString().toStdString();
}

std::string megabytes(qint64 bytes) {
    return std::to_string(bytes / (1024 * 1024)) + " MB";
}

TransportError transportError(const QNetworkReply& reply, const QByteArray& verb,
                              const Ended& ended, int timeoutSeconds) {
    const std::string request = describe(reply, verb);
    using Kind = TransportError::Kind;
    const std::string detail = reply.errorString().toStdString();
    switch (reply.error()) {
    case QNetworkReply::OperationCanceledError:
        if (ended.silent)
            return {Kind::Timeout, "no reply data for " + std::to_string(timeoutSeconds) +
                                       " s, request abandoned:" + request};
        if (ended.tooLong)
            return {Kind::Timeout, "the reply took longer than " +
                                       std::to_string(timeoutSeconds * wholeTransferTimeouts) +
                                       " s in all, request abandoned:" + request};
        return {Kind::Aborted, "request aborted:" + request};
    case QNetworkReply::TimeoutError:
        return {Kind::Timeout, "connection timed out:" + request};
    case QNetworkReply::ConnectionRefusedError:
        return {Kind::ConnectionRefused, "connection refused:" + request};
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyConnectionRefusedError:
        return {Kind::HostNotFound, "no way to the host (" + detail + "):" + request};
    case QNetworkReply::RemoteHostClosedError:
        // Also a body cut short of its declared length: never read as a whole reply.
        return {Kind::ConnectionClosed,
                "the server closed the connection before the reply was complete:" + request};
    case QNetworkReply::SslHandshakeFailedError:
        return {Kind::Tls, "secure connection refused (" + detail + "):" + request};
    default:
        return {Kind::Network, "network failure (" + detail + "):" + request};
    }
}

bool declaresJson(const QNetworkReply& reply) {
    const QByteArray type = reply.rawHeader("Content-Type").toLower();
    const qsizetype semicolon = type.indexOf(';');
    const QByteArray mediaType = (semicolon < 0 ? type : type.left(semicolon)).trimmed();
    return mediaType == "application/json" || mediaType.endsWith("+json");
}

// Decoding only: the limits on the body's size and nesting hold whichever parser reads it.
ApiReply decode(const QByteArray& body, int statusCode, bool json) {
    ApiReply result;
    result.statusCode = statusCode;
    result.bodyBytes = body.size();
    if (body.isEmpty()) {
        result.data = reading::Document::ofText({});
        return result;
    }
    const std::string status = "the reply (HTTP " + std::to_string(statusCode) + ")";
    const std::string_view bytes(body.constData(), size_t(body.size()));
    // A reply the fast decoder takes needs no scan of its nesting, and no second decoding.
    if (std::optional<reading::Document> document = reading::Document::parseNestedWithin(
            bytes, maxJsonNesting, std::size_t(body.capacity() - body.size()))) {
        result.data = std::move(*document);
        result.isJson = true;
        return result;
    }
    if (!nestsWithin(bytes))
        throw ReplyError(status + " nests deeper than " + std::to_string(maxJsonNesting) +
                             " levels",
                         statusCode);
    if (std::optional<reading::Document> document = reading::Document::parse(bytes)) {
        result.data = std::move(*document);
        result.isJson = true;
        return result;
    }
    if (json)
        throw ReplyError(status + " says it is JSON but does not parse", statusCode);
    result.data = reading::Document::ofText(bytes);
    return result;
}

// The list read as the body came, when it took the body; the body decoded otherwise.
ApiReply finishOrDecode(ArrivingList* list, const QByteArray& body, int statusCode, bool json) {
    if (list == nullptr || !list->finish(std::size_t(body.size())))
        return decode(body, statusCode, json);
    ApiReply result;
    result.statusCode = statusCode;
    result.bodyBytes = body.size();
    result.isJson = true;
    result.readAsItCame = true;
    return result;
}

QCoro::Task<ApiReply> decodeInPlace(QByteArray body, int statusCode, bool json) {
    co_return decode(body, statusCode, json);
}

// A long reply takes a while to decode: the window's thread goes on meanwhile; a short one is
// decoded at once. Not a coroutine itself, so that the lambda lives outside any coroutine frame.
// A list read as it came goes ahead of its own runs queued, which it reads itself.
QCoro::Task<ApiReply> decodeOffThread(QByteArray body, int statusCode, bool json,
                                      std::shared_ptr<ArrivingList> list) {
    if (body.size() <= kShortReplyBytes)
        return decodeInPlace(std::move(body), statusCode, json);
    const int priority = list ? 1 : 0;
    return offThread(
        [body = std::move(body), statusCode, json, list = std::move(list)] {
            return finishOrDecode(list.get(), body, statusCode, json);
        },
        priority);
}

} // namespace

QCoro::Task<ApiReply> exchange(QNetworkAccessManager* network, QNetworkRequest request,
                               QByteArray verb, std::optional<OutgoingBody> body,
                               int timeoutSeconds, std::shared_ptr<ListReading> list) {
    const std::unique_ptr<QNetworkReply, ReplyDeleter> reply(send(network, request, verb, body));
    auto ended = std::make_shared<Ended>();
    watch(reply.get(), timeoutSeconds, ended);
    ArrivingBody arriving(*reply, std::move(list));
    co_await reply.get();
    if (ended->tooLarge)
        throw ReplyError("the reply is larger than " + megabytes(maxReplyBytes) + ":" +
                             describe(*reply, verb),
                         reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    // Errors from 1 to 199 are the network's and the proxy's; the rest come with an HTTP status.
    const int error = reply->error();
    if (error > 0 && error < 200)
        throw transportError(*reply, verb, *ended, timeoutSeconds);
    // A connection that closes before any reply, when the body cannot be sent again, ends
    // without an error and without a status.
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        throw TransportError(TransportError::Kind::ConnectionClosed,
                             "the server closed the connection without a reply:" +
                                 describe(*reply, verb));
    co_return co_await decodeOffThread(
        arriving.take(), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
        declaresJson(*reply), arriving.list());
}

} // namespace pos::http
