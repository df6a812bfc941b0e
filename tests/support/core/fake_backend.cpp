#include "support/core/fake_backend.h"

#include "app/data/online/api_request.h"
#include "support/core/requests_in_flight.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <nlohmann/json.hpp>

namespace pos::test {

QStringList RecordedRequest::formLines() const {
    QStringList lines;
    for (const http::FormPart& part : parts)
        lines << part.name + QLatin1Char('=') + part.value;
    return lines;
}

QByteArray RecordedRequest::header(const QByteArray& name) const {
    const http::Header* found = http::findHeader(headers, name);
    return found ? found->value : QByteArray();
}

bool RecordedRequest::hasHeader(const QByteArray& name) const {
    return http::findHeader(headers, name) != nullptr;
}

nlohmann::json RecordedRequest::json() const {
    return nlohmann::json::parse(body.toStdString());
}

FakeBackend::FakeBackend(QObject* parent)
    : QObject(parent)
    , server_([this](const http::HttpRequest& r, const http::PendingReply& p) { handle(r, p); }) {
    if (!server_.listen())
        qFatal("the fake back-end cannot listen: %s", qPrintable(server_.errorString()));
}

FakeBackend::~FakeBackend() {
    if (savedSettings_) {
        setInstallationSettings(*savedSettings_);
        ApiRequest::resetClients();
    }
}

QUrl FakeBackend::baseUrl() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/api/").arg(server_.port()));
}

void FakeBackend::useAsApi() {
    if (!savedSettings_)
        savedSettings_ = installationSettings();
    InstallationSettings settings = installationSettings();
    settings.apiBaseUrl = baseUrl();
    setInstallationSettings(settings);
    ApiRequest::resetClients();
}

void FakeBackend::reply(const QByteArray& method, const QString& path, int status,
                        QByteArray json) {
    reply(method, path, ScriptedReply{status, std::move(json)});
}

void FakeBackend::reply(const QByteArray& method, const QString& path, ScriptedReply reply) {
    scripts_[{method, path}].always = std::move(reply);
}

void FakeBackend::replyOnce(const QByteArray& method, const QString& path, ScriptedReply reply) {
    scripts_[{method, path}].once.push_back(std::move(reply));
}

void FakeBackend::dropConnection(const QByteArray& method, const QString& path) {
    ScriptedReply drop;
    drop.dropConnection = true;
    reply(method, path, drop);
}

std::vector<RecordedRequest> FakeBackend::requestsTo(const QString& path) const {
    std::vector<RecordedRequest> sent;
    for (const RecordedRequest& request : requests_)
        if (request.path == path)
            sent.push_back(request);
    return sent;
}

bool FakeBackend::waitForRequests(size_t count, int timeoutMs) const {
    return QTest::qWaitFor([&] { return requests_.size() >= count; }, timeoutMs);
}

bool FakeBackend::waitUntilAnswered(int timeoutMs) const {
    return QTest::qWaitFor([this] { return unanswered_ == 0; }, timeoutMs) &&
           waitForRequestsToEnd();
}

ScriptedReply FakeBackend::next(const QByteArray& method, const QString& path) {
    const auto found = scripts_.find({method, path});
    if (found == scripts_.end())
        return defaultReply_;
    Script& script = found->second;
    if (!script.once.empty()) {
        ScriptedReply reply = std::move(script.once.front());
        script.once.pop_front();
        return reply;
    }
    return script.always ? *script.always : defaultReply_;
}

void FakeBackend::handle(const http::HttpRequest& request, const http::PendingReply& pending) {
    QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(request.path));
    if (path.startsWith(QLatin1String("/api/")))
        path = path.mid(5);
    else if (path.startsWith(QLatin1Char('/')))
        path = path.mid(1);
    requests_.push_back({request.method, path, request.target, request.rawQuery, request.headers,
                         http::multipartParts(request.header("Content-Type"), request.body),
                         request.body});

    const ScriptedReply reply = next(request.method, path);
    ++unanswered_;
    if (reply.forwarded && upstream_.isValid())
        forward(request, reply,
                [this, pending](const ScriptedReply& relayed) { answer(relayed, pending); });
    else
        answer(reply, pending);
}

void FakeBackend::answer(const ScriptedReply& reply, const http::PendingReply& pending) {
    const auto send = [this, reply, pending] {
        const http::HttpResponse response{reply.status, reply.contentType, reply.body,
                                          reply.contentLength};
        if (reply.dropConnection)
            pending.drop();
        else if (reply.trickleMs > 0)
            return trickle(response, pending, reply.trickleMs);
        else
            pending.send(response);
        --unanswered_;
    };
    if (reply.delayMs > 0)
        QTimer::singleShot(reply.delayMs, this, send);
    else
        send();
}

void FakeBackend::forwardTo(const QUrl& upstream) {
    upstream_ = upstream;
    defaultReply_ = {.forwarded = true};
    if (!upstreamNetwork_)
        upstreamNetwork_ = new QNetworkAccessManager(this);
}

void FakeBackend::shortenTimeout() {
    InstallationSettings settings = installationSettings();
    settings.requestTimeoutSeconds = 1;
    setInstallationSettings(settings);
}

void FakeBackend::forward(const http::HttpRequest& request, ScriptedReply reply,
                          std::function<void(ScriptedReply)> then) {
    const QByteArray origin = upstream_.adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toEncoded();
    QNetworkRequest out(QUrl::fromEncoded(origin + request.target));
    out.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                     QNetworkRequest::ManualRedirectPolicy);
    for (const http::Header& header : request.headers) {
        const QByteArray name = header.name.toLower();
        if (name != "host" && name != "content-length" && name != "connection")
            out.setRawHeader(header.name, header.value);
    }
    QNetworkReply* relayed = upstreamNetwork_->sendCustomRequest(out, request.method, request.body);
    connect(relayed, &QNetworkReply::finished, this,
            [relayed, reply = std::move(reply), then = std::move(then)]() mutable {
                relayed->deleteLater();
                const QVariant status =
                    relayed->attribute(QNetworkRequest::HttpStatusCodeAttribute);
                reply.status = status.isValid() ? status.toInt() : 502;
                reply.contentType = relayed->rawHeader("Content-Type");
                reply.body = relayed->readAll();
                then(std::move(reply));
            });
}

void useUnreachableApi() {
    QTcpServer vacant;
    if (!vacant.listen(QHostAddress::LocalHost))
        qFatal("no free loopback port");
    InstallationSettings settings = installationSettings();
    settings.apiBaseUrl = QUrl(QStringLiteral("http://127.0.0.1:%1/api/").arg(vacant.serverPort()));
    vacant.close();
    setInstallationSettings(settings);
    ApiRequest::resetClients();
}

void FakeBackend::trickle(const http::HttpResponse& response, const http::PendingReply& pending,
                          int intervalMs) {
    const QByteArray bytes = response.serialize();
    qsizetype sent = bytes.size() - response.body.size();
    pending.write(bytes.left(sent));
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, timer, [this, timer, bytes, pending, sent]() mutable {
        if (!pending.isConnected() || sent >= bytes.size()) {
            pending.drop();
            timer->deleteLater();
            --unanswered_;
            return;
        }
        pending.write(bytes.mid(sent++, 1));
    });
    timer->start(intervalMs);
}

} // namespace pos::test
