#include "platform/core/realtime/pusher_client.h"

#include "platform/core/host_address.h"
#include "platform/core/json/json_nesting.h"

#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QUrlQuery>
#include <QWebSocket>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <qcoro/qcorosignal.h>

namespace pos {
namespace {

Q_LOGGING_CATEGORY(lcRealtime, "pos.realtime")

using nlohmann::json;

constexpr const char* clientName = "qt-pos";
constexpr const char* clientVersion = "1.0";

// Close and error codes of the protocol: 4000-4099 must not be retried unchanged, 4100-4199
// are retried after backing off, 4200-4299 at once.
bool isFatal(int code) {
    return code >= 4000 && code <= 4099;
}
bool isImmediate(int code) {
    return code >= 4200 && code <= 4299;
}

// A text nested deeper than any message of ours parses as nothing, so it is ignored.
json parse(const std::string& text) {
    if (!nestsWithin(text))
        return json::value_t::discarded;
    return json::parse(text, nullptr, false);
}

// Event data travels as a JSON text; a server may also send the object itself.
json decodeData(const json& data) {
    if (data.is_string())
        return parse(data.get_ref<const std::string&>());
    return data;
}

QString textOf(const json& message, const char* key) {
    const auto it = message.find(key);
    if (it == message.end() || !it->is_string())
        return {};
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

PusherClient::PusherClient(Options options, QObject* parent)
    : QObject(parent)
    , options_(std::move(options))
    , socket_(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this))
    , nextWait_(options_.reconnectInterval) {
    reconnectTimer_.setSingleShot(true);
    activityTimer_.setSingleShot(true);
    answerTimer_.setSingleShot(true);
    connect(&reconnectTimer_, &QTimer::timeout, this, &PusherClient::retry);
    connect(&activityTimer_, &QTimer::timeout, this, &PusherClient::onActivityTimeout);
    connect(&answerTimer_, &QTimer::timeout, this, &PusherClient::onAnswerTimeout);
    connect(socket_, &QWebSocket::textMessageReceived, this, &PusherClient::onMessage);
    connect(socket_, &QWebSocket::disconnected, this, &PusherClient::onClosed);
    connect(socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this](QAbstractSocket::SocketError) {
                qCInfo(lcRealtime) << "connection error:" << socket_->errorString();
                if (socket_->state() == QAbstractSocket::UnconnectedState)
                    onClosed();
            });
}

PusherClient::~PusherClient() {
    socket_->disconnect(this);
    endAttempt(false);
}

QUrl PusherClient::serviceUrl() const {
    QUrl url;
    url.setScheme(options_.tls ? QStringLiteral("wss") : QStringLiteral("ws"));
    url.setHost(options_.host);
    url.setPort(options_.port ? options_.port : (options_.tls ? 443 : 80));
    url.setPath(QStringLiteral("/app/") +
                    QString::fromLatin1(QUrl::toPercentEncoding(options_.key)),
                QUrl::StrictMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("protocol"), QString::number(protocolVersion));
    query.addQueryItem(QStringLiteral("client"), QString::fromLatin1(clientName));
    query.addQueryItem(QStringLiteral("version"), QString::fromLatin1(clientVersion));
    query.addQueryItem(QStringLiteral("flash"), QStringLiteral("false"));
    url.setQuery(query);
    return url;
}

bool PusherClient::mayConnect() const {
    if (options_.key.isEmpty() || options_.host.isEmpty()) {
        qCWarning(lcRealtime) << "no application key or host configured; not connecting";
        return false;
    }
    if (!options_.tls && !isLoopbackHost(options_.host)) {
        qCWarning(lcRealtime) << "refusing an unencrypted connection to" << options_.host;
        return false;
    }
    return true;
}

QCoro::Task<bool> PusherClient::connectToService() {
    if (state_ == State::Connected)
        co_return true;
    if (!attempt_) {
        // Already retrying by itself, or never to connect with these settings.
        if (wanted_ || !mayConnect())
            co_return false;
        wanted_ = true;
        attempt_ = std::make_shared<realtime_detail::ConnectAttempt>();
        open();
    }
    // Keeps the attempt alive across the wait whatever becomes of the client.
    const auto attempt = attempt_;
    const bool established = co_await qCoro(attempt.get(), &realtime_detail::ConnectAttempt::ended);
    co_return established;
}

void PusherClient::subscribe(const QString& channel) {
    if (std::find(channels_.begin(), channels_.end(), channel) != channels_.end())
        return;
    channels_.push_back(channel);
    if (state_ == State::Connected)
        sendSubscribe(channel);
}

void PusherClient::bind(const QString& channel, const QString& eventName, Handler handler) {
    bindings_.push_back({channel, eventName, std::move(handler)});
}

void PusherClient::disconnect() {
    reconnectTimer_.stop();
    activityTimer_.stop();
    answerTimer_.stop();
    wanted_ = false;
    setState(State::Disconnected);
    endAttempt(false);
    socket_->abort();
}

void PusherClient::open() {
    lastErrorCode_ = 0;
    if (state_ != State::Reconnecting)
        setState(State::Connecting);
    answerTimer_.start(options_.connectTimeout);
    socket_->open(serviceUrl());
}

void PusherClient::retry() {
    if (!wanted_)
        return;
    if (socket_->state() == QAbstractSocket::UnconnectedState)
        open();
    else
        retryLater();
}

void PusherClient::retryLater() {
    if (reconnectTimer_.isActive())
        return;
    const auto step = nextWait_.count();
    reconnectTimer_.start(std::chrono::milliseconds(
        step / 2 + QRandomGenerator::global()->bounded(qint64(step / 2 + 1))));
    nextWait_ = std::min(nextWait_ * 2, options_.maxReconnectInterval);
}

void PusherClient::setState(State state) {
    if (state_ == state)
        return;
    state_ = state;
    Q_EMIT stateChanged(state);
}

void PusherClient::endAttempt(bool established) {
    if (const auto attempt = std::move(attempt_))
        Q_EMIT attempt->ended(established);
}

void PusherClient::onMessage(const QString& text) {
    answerTimer_.stop();
    if (state_ == State::Connected)
        activityTimer_.start();

    const json message = parse(text.toStdString());
    if (!message.is_object()) {
        qCInfo(lcRealtime) << "ignoring a message that is not a JSON object of at most"
                           << maxJsonNesting << "levels";
        return;
    }
    const QString event = textOf(message, "event");
    const json data = message.contains("data") ? decodeData(message["data"]) : json();

    if (event == QLatin1String("pusher:connection_established")) {
        onEstablished(data);
    } else if (event == QLatin1String("pusher:ping")) {
        send("pusher:pong", nlohmann::ordered_json::object());
    } else if (event == QLatin1String("pusher:pong")) {
        // Any traffic proves the connection; the timers were reset above.
    } else if (event == QLatin1String("pusher:error")) {
        const auto code = data.is_object() ? data.value("code", json()) : json();
        lastErrorCode_ = code.is_number_integer() ? code.get<int>() : 0;
        qCWarning(lcRealtime) << "service error" << lastErrorCode_
                              << (data.is_object() ? textOf(data, "message") : QString());
    } else if (event == QLatin1String("pusher_internal:subscription_succeeded")) {
        Q_EMIT subscribed(textOf(message, "channel"));
    } else if (event == QLatin1String("pusher:subscription_error")) {
        qCWarning(lcRealtime) << "subscription refused for" << textOf(message, "channel");
    } else if (message.contains("channel")) {
        onChannelEvent(textOf(message, "channel"), event, data);
    }
}

void PusherClient::onEstablished(const json& data) {
    if (!data.is_object() || !data.contains("socket_id") || !data["socket_id"].is_string()) {
        qCWarning(lcRealtime) << "malformed connection_established; closing";
        // Not from inside the socket's own signal.
        QTimer::singleShot(0, socket_, &QWebSocket::abort);
        return;
    }
    socketId_ = QString::fromStdString(data["socket_id"].get<std::string>());
    auto activity = options_.activityTimeout;
    if (const auto it = data.find("activity_timeout"); it != data.end() && it->is_number()) {
        // A tiny value would have us ping every few milliseconds.
        const double seconds = std::clamp(it->get<double>(), 0.0, 86400.0);
        const auto server = std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
        activity = std::clamp(server, options_.minActivityTimeout, activity);
    }
    activityTimer_.setInterval(activity);
    activityTimer_.start();
    reconnectTimer_.stop();
    nextWait_ = options_.reconnectInterval;
    setState(State::Connected);
    qCInfo(lcRealtime) << "connected, socket" << socketId_;
    for (const auto& channel : channels_)
        sendSubscribe(channel);
    endAttempt(true);
    Q_EMIT connected(socketId_);
}

void PusherClient::onChannelEvent(const QString& channel, const QString& eventName,
                                  const json& data) {
    if (!data.is_object()) {
        qCInfo(lcRealtime) << "ignoring event" << eventName << "whose data is not a JSON object";
        return;
    }
    // A handler may bind more or destroy this client; deliver to the bindings known now.
    std::vector<Handler> handlers;
    for (const auto& binding : bindings_) {
        if (binding.channel == channel && binding.eventName == eventName)
            handlers.push_back(binding.handler);
    }
    const QPointer<PusherClient> guard(this);
    for (const auto& handler : handlers) {
        handler(data);
        if (!guard)
            return;
    }
}

void PusherClient::onClosed() {
    activityTimer_.stop();
    answerTimer_.stop();
    const int closeCode = static_cast<int>(socket_->closeCode());
    const int code = (closeCode >= 4000 && closeCode <= 4299) ? closeCode : lastErrorCode_;
    const bool wasConnected = state_ == State::Connected;
    // The first attempt's waiter hears how it ended; the client carries on regardless.
    endAttempt(false);
    if (!wanted_) {
        setState(State::Disconnected);
        return;
    }
    if (isFatal(code)) {
        qCCritical(lcRealtime) << "the service refuses these settings for good, code" << code
                               << "; not reconnecting";
        wanted_ = false;
        reconnectTimer_.stop();
        setState(State::Disconnected);
        return;
    }
    if (wasConnected)
        qCInfo(lcRealtime) << "connection lost, code" << code << "; reconnecting";
    else
        qCInfo(lcRealtime) << "connection attempt failed, code" << code << "; trying again";
    setState(State::Reconnecting);
    // Only a connection that was made comes back at once: a refused attempt never loops.
    if (wasConnected && isImmediate(code))
        QMetaObject::invokeMethod(this, &PusherClient::retry, Qt::QueuedConnection);
    else
        retryLater();
}

void PusherClient::onActivityTimeout() {
    send("pusher:ping", nlohmann::ordered_json::object());
    answerTimer_.start(options_.pongTimeout);
}

void PusherClient::onAnswerTimeout() {
    qCInfo(lcRealtime) << "no answer from the service; dropping the connection";
    socket_->abort();
}

void PusherClient::send(const char* event, const nlohmann::ordered_json& data) {
    nlohmann::ordered_json message;
    message["event"] = event;
    message["data"] = data;
    socket_->sendTextMessage(QString::fromStdString(message.dump()));
}

void PusherClient::sendSubscribe(const QString& channel) {
    nlohmann::ordered_json data;
    data["channel"] = channel.toStdString();
    send("pusher:subscribe", data);
}

} // namespace pos
