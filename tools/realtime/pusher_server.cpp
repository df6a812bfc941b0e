#include "realtime/pusher_server.h"

#include <QHostAddress>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>
#include <algorithm>
#include <nlohmann/json.hpp>

namespace pos {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// The service sends every data field as a JSON text.
void sendEvent(QWebSocket* socket, const QString& event, const QString& channel,
               const std::string& dataText) {
    ordered_json message;
    message["event"] = event.toStdString();
    if (!channel.isNull())
        message["channel"] = channel.toStdString();
    message["data"] = dataText;
    socket->sendTextMessage(QString::fromStdString(message.dump()));
}

QString eventOf(const json& message) {
    return message.is_object() && message.value("event", json()).is_string()
               ? QString::fromStdString(message["event"].get<std::string>())
               : QString();
}

} // namespace

PusherServer::PusherServer(QObject* parent)
    : QObject(parent)
    , server_(std::make_unique<QWebSocketServer>(QStringLiteral("realtime"),
                                                 QWebSocketServer::NonSecureMode)) {
    connect(server_.get(), &QWebSocketServer::newConnection, this, &PusherServer::onNewConnection);
}

PusherServer::~PusherServer() {
    for (auto& client : clients_) {
        client.socket->disconnect(this);
        client.socket->abort();
        delete client.socket;
    }
}

bool PusherServer::listen(quint16 port) {
    return server_->listen(QHostAddress::LocalHost, port);
}

quint16 PusherServer::port() const {
    return server_->serverPort();
}

void PusherServer::onNewConnection() {
    while (QWebSocket* socket = server_->nextPendingConnection()) {
        const QUrl url = socket->requestUrl();
        requestUrls_.push_back(url);
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& text) { onMessage(socket, text); });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] { forget(socket); });
        clients_.push_back({socket, {}});

        const QString path = url.path();
        const QString version = QUrlQuery(url).queryItemValue(QStringLiteral("protocol"));
        bool numeric = false;
        const int protocol = version.toInt(&numeric);
        if (!path.startsWith(QLatin1String("/app/")) || path.size() <= 5) {
            refuse(socket, 4005, QStringLiteral("Path not found"));
        } else if (!appKey_.isEmpty() && path.mid(5) != appKey_) {
            refuse(socket, 4001, QStringLiteral("App key not in this cluster"));
        } else if (version.isEmpty()) {
            refuse(socket, 4008, QStringLiteral("No protocol version supplied"));
        } else if (!numeric) {
            refuse(socket, 4006, QStringLiteral("Invalid version string format"));
        } else if (protocol != 6 && protocol != 7) {
            refuse(socket, 4007, QStringLiteral("Unsupported protocol version"));
        } else {
            ++connectionCount_;
            json data;
            data["socket_id"] = std::to_string(1000 + connectionCount_) + ".4242";
            // Whole seconds go out as the service sends them, an integer.
            const auto whole = static_cast<long long>(activityTimeout_);
            data["activity_timeout"] =
                double(whole) == activityTimeout_ ? json(whole) : json(activityTimeout_);
            sendEvent(socket, QStringLiteral("pusher:connection_established"), QString(),
                      data.dump());
            Q_EMIT clientConnected();
        }
    }
}

void PusherServer::onMessage(QWebSocket* socket, const QString& text) {
    received_ << text;
    const json message = json::parse(text.toStdString(), nullptr, false);
    const QString event = eventOf(message);
    if (event == QLatin1String("pusher:ping")) {
        if (answerPings_)
            sendEvent(socket, QStringLiteral("pusher:pong"), QString(), "{}");
    } else if (event == QLatin1String("pusher:subscribe")) {
        const json data = message.value("data", json());
        const json channel = data.is_object() ? data.value("channel", json()) : json();
        if (Client* client = find(socket); client && channel.is_string()) {
            const QString name = QString::fromStdString(channel.get<std::string>());
            if (!client->channels.contains(name))
                client->channels << name;
            sendEvent(socket, QStringLiteral("pusher_internal:subscription_succeeded"), name, "{}");
            Q_EMIT subscribed(name);
        }
    } else if (event == QLatin1String("pusher:unsubscribe")) {
        const json data = message.value("data", json());
        if (Client* client = find(socket); client && data.is_object())
            client->channels.removeAll(QString::fromStdString(data.value("channel", "")));
    }
    Q_EMIT messageReceived(event);
}

void PusherServer::refuse(QWebSocket* socket, int code, const QString& message) {
    json data;
    data["code"] = code;
    data["message"] = message.toStdString();
    sendEvent(socket, QStringLiteral("pusher:error"), QString(), data.dump());
    socket->close(static_cast<QWebSocketProtocol::CloseCode>(code), message);
}

void PusherServer::trigger(const QString& channel, const QString& event,
                           const QString& dataJsonText) {
    for (const auto& client : clients_) {
        if (client.channels.contains(channel))
            sendEvent(client.socket, event, channel, dataJsonText.toStdString());
    }
}

void PusherServer::pingClients() {
    for (const auto& client : clients_)
        sendEvent(client.socket, QStringLiteral("pusher:ping"), QString(), "{}");
}

void PusherServer::sendRaw(const QString& text) {
    for (const auto& client : clients_)
        client.socket->sendTextMessage(text);
}

void PusherServer::dropConnections() {
    const auto clients = std::move(clients_);
    clients_.clear();
    for (const auto& client : clients) {
        client.socket->disconnect(this);
        client.socket->abort();
        client.socket->deleteLater();
    }
}

void PusherServer::closeConnections(int code, const QString& message) {
    const auto clients = clients_;
    for (const auto& client : clients)
        refuse(client.socket, code, message);
}

QStringList PusherServer::receivedEvents() const {
    QStringList events;
    for (const auto& text : received_)
        events << eventOf(json::parse(text.toStdString(), nullptr, false));
    return events;
}

int PusherServer::subscribers(const QString& channel) const {
    return static_cast<int>(std::count_if(clients_.begin(), clients_.end(), [&](const Client& c) {
        return c.channels.contains(channel);
    }));
}

void PusherServer::forget(QWebSocket* socket) {
    std::erase_if(clients_, [socket](const Client& c) { return c.socket == socket; });
    socket->deleteLater();
}

PusherServer::Client* PusherServer::find(QWebSocket* socket) {
    const auto it = std::find_if(clients_.begin(), clients_.end(),
                                 [socket](const Client& c) { return c.socket == socket; });
    return it == clients_.end() ? nullptr : &*it;
}

} // namespace pos
