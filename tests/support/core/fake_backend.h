#pragma once

#include "http/http_server.h"
#include "http/multipart_parts.h"
#include "platform/core/installation_settings.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;
#include <deque>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

namespace pos::test {

// One request as the fake back-end received it.
struct RecordedRequest {
    QByteArray method;
    QString path;        // relative to "/api/" when under it ("v1/vendor/all-orders")
    QByteArray target;   // the request line's target, as sent
    QByteArray rawQuery; // exactly as sent, without "?"
    std::vector<http::Header> headers;
    std::vector<http::FormPart> parts; // multipart fields in order
    QByteArray body;                   // the body text (JSON bodies as sent)

    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
    nlohmann::json json() const;
    // The multipart fields as "name=value" lines, in order.
    QStringList formLines() const;
};

// A scripted answer. The body is raw text, so that 30 and 30.0 stay apart.
struct ScriptedReply {
    int status = 200;
    QByteArray body = "{}";
    QByteArray contentType = "application/json";
    int delayMs = 0;
    bool dropConnection = false; // read the request, then close without answering
    // The Content-Length sent instead of the body's own (a longer one makes a reply cut short);
    // an empty text sends none, so the body ends where the connection closes.
    std::optional<QByteArray> contentLength = {};
    // Sends the head at once, then the body one byte every so many milliseconds.
    int trickleMs = 0;
    // Passes the request on to the upstream (forwardTo) first, and answers with its reply, after
    // the delay or dropped as scripted: the upstream stores what it stores.
    bool forwarded = false;

    // The upstream stores the request, and the client never hears of it.
    static ScriptedReply storedThenDropped() { return {.dropConnection = true, .forwarded = true}; }
    // The upstream's reply, held until the client has given up (its requestTimeoutSeconds
    // shortened with FakeBackend::shortenTimeout).
    static ScriptedReply heldPastTimeout() { return {.delayMs = 2500, .forwarded = true}; }
};

// A recording HTTP back-end on 127.0.0.1 (a free port). Replies are scripted by method and path;
// unscripted requests get the default reply (404 {"message":"no scripted reply"} unless set).
//
//     FakeBackend backend;
//     backend.useAsApi();
//     backend.reply("GET", "v1/vendor/all-orders", 200, R"({"orders":[]})");
//     ... run the code under test ...
//     QVERIFY(backend.waitForRequests(1));
//     QCOMPARE(backend.last().rawQuery, "status&type=pos");
class FakeBackend : public QObject {
    Q_OBJECT
public:
    explicit FakeBackend(QObject* parent = nullptr);
    ~FakeBackend() override;

    // "http://127.0.0.1:PORT/api/"
    QUrl baseUrl() const;
    // Points the installation settings' apiBaseUrl at this back-end and resets the frame's
    // clients; both are restored when the back-end is destroyed.
    void useAsApi();

    // The answer to every request with that method and path (replacing an earlier one).
    void reply(const QByteArray& method, const QString& path, int status, QByteArray json);
    void reply(const QByteArray& method, const QString& path, ScriptedReply reply);
    // An answer for the next such request only; these queue up before the lasting answer.
    void replyOnce(const QByteArray& method, const QString& path, ScriptedReply reply);
    void dropConnection(const QByteArray& method, const QString& path);
    void setDefaultReply(ScriptedReply reply) { defaultReply_ = std::move(reply); }
    // A proxy in front of another back-end ("http://127.0.0.1:PORT/api/"): unscripted requests go
    // on to it and its replies come back, and scripted ones may go on first (`forwarded`).
    void forwardTo(const QUrl& upstream);
    // The client gives up on a reply after one second (see heldPastTimeout), until this back-end
    // is destroyed; call it after useAsApi.
    void shortenTimeout();

    const std::vector<RecordedRequest>& requests() const { return requests_; }
    const RecordedRequest& last() const { return requests_.back(); }
    // The requests to one path, in the order they came.
    std::vector<RecordedRequest> requestsTo(const QString& path) const;
    void clearRequests() { requests_.clear(); }
    // Runs the event loop until `count` requests have arrived in all (false after `timeoutMs`).
    bool waitForRequests(size_t count, int timeoutMs = 5000) const;
    // Runs the event loop until every request that came has had its answer written or its
    // connection dropped, delayed and trickled ones included, and the client has done with what
    // came back (waitForRequestsToEnd): the moment a late reply would have done its harm, so a
    // check that nothing happened after it means something. False after `timeoutMs`.
    bool waitUntilAnswered(int timeoutMs = 10000) const;

private:
    struct Script {
        std::deque<ScriptedReply> once;
        std::optional<ScriptedReply> always;
    };

    void handle(const http::HttpRequest& request, const http::PendingReply& pending);
    void answer(const ScriptedReply& reply, const http::PendingReply& pending);
    // Sends the request to the upstream; `then` gets the scripted reply with the upstream's
    // answer in it, or a 502 when the upstream did not answer.
    void forward(const http::HttpRequest& request, ScriptedReply reply,
                 std::function<void(ScriptedReply)> then);
    void trickle(const http::HttpResponse& response, const http::PendingReply& pending,
                 int intervalMs);
    ScriptedReply next(const QByteArray& method, const QString& path);

    http::HttpServer server_;
    std::vector<RecordedRequest> requests_;
    std::map<std::pair<QByteArray, QString>, Script> scripts_;
    // Requests whose answer is still held back (delayed, trickling or at the upstream).
    int unanswered_ = 0;
    ScriptedReply defaultReply_{404, R"({"message":"no scripted reply"})"};
    std::optional<InstallationSettings> savedSettings_;
    QUrl upstream_;
    QNetworkAccessManager* upstreamNetwork_ = nullptr;
};

// Points the installation settings' apiBaseUrl at a loopback port nobody listens on and resets
// the frame's clients, as a back-end that is down; the caller restores the settings.
void useUnreachableApi();

} // namespace pos::test
