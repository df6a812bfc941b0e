#include "platform/core/http/exchange.h"

#include "platform/core/http/one_shot_body.h"
#include "platform/core/http/request_errors.h"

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

// Ends the transfer when nothing moves for `seconds`; `fired` tells the time-out from an abort.
void watch(QNetworkReply* reply, int seconds, std::shared_ptr<bool> fired) {
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    timer->setInterval(seconds * 1000);
    QObject::connect(timer, &QTimer::timeout, reply, [reply, fired] {
        *fired = true;
        reply->abort();
    });
    const auto restart = [timer] { timer->start(); };
    QObject::connect(reply, &QNetworkReply::uploadProgress, timer, restart);
    QObject::connect(reply, &QNetworkReply::downloadProgress, timer, restart);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, timer, restart);
    QObject::connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
    timer->start();
}

// The query may carry a customer's phone or name: a request is named by its path only.
std::string describe(const QNetworkReply& reply, const QByteArray& verb) {
    return " " + verb.toStdString() + " " +
           reply.url().adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString().toStdString();
}

TransportError transportError(const QNetworkReply& reply, const QByteArray& verb, bool timedOut,
                              int timeoutSeconds) {
    const std::string request = describe(reply, verb);
    using Kind = TransportError::Kind;
    const std::string detail = reply.errorString().toStdString();
    switch (reply.error()) {
    case QNetworkReply::OperationCanceledError:
        if (timedOut)
            return {Kind::Timeout, "no reply data for " + std::to_string(timeoutSeconds) +
                                       " s, request abandoned:" + request};
        return {Kind::Aborted, "request aborted:" + request};
    case QNetworkReply::TimeoutError:
        return {Kind::Timeout, "connection timed out:" + request};
    case QNetworkReply::ConnectionRefusedError:
        return {Kind::ConnectionRefused, "connection refused:" + request};
    case QNetworkReply::RemoteHostClosedError:
        return {Kind::ConnectionClosed,
                "the server closed the connection without a reply:" + request};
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

ApiReply decode(QNetworkReply& reply) {
    ApiReply result;
    result.statusCode = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply.readAll();
    if (body.isEmpty()) {
        result.data = "";
        return result;
    }
    result.data = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
    if (!result.data.is_discarded()) {
        result.isJson = true;
        return result;
    }
    if (declaresJson(reply))
        throw ReplyError("the reply (HTTP " + std::to_string(result.statusCode) +
                         ") says it is JSON but does not parse");
    result.data = body.toStdString();
    return result;
}

} // namespace

QCoro::Task<ApiReply> exchange(QNetworkAccessManager* network, QNetworkRequest request,
                               QByteArray verb, std::optional<OutgoingBody> body,
                               int timeoutSeconds) {
    const std::unique_ptr<QNetworkReply, ReplyDeleter> reply(send(network, request, verb, body));
    auto timedOut = std::make_shared<bool>(false);
    watch(reply.get(), timeoutSeconds, timedOut);
    co_await reply.get();
    // Errors from 1 to 199 are the network's and the proxy's; the rest come with an HTTP status.
    const int error = reply->error();
    if (error > 0 && error < 200)
        throw transportError(*reply, verb, *timedOut, timeoutSeconds);
    // A connection that closes before any reply, when the body cannot be sent again, ends
    // without an error and without a status.
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        throw TransportError(TransportError::Kind::ConnectionClosed,
                             "the server closed the connection without a reply:" +
                                 describe(*reply, verb));
    co_return decode(*reply);
}

} // namespace pos::http
