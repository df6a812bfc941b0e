#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <qcoro/qcorofwd.h>
#include <vector>

class QWebSocket;

namespace pos {

namespace realtime_detail {
// One connection attempt that callers of connectToService() await. It is its own object so that
// an awaiting coroutine still resumes (with a failure) when the client dies mid-attempt.
class ConnectAttempt : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void ended(bool established);
};
} // namespace realtime_detail

// A client of the real-time channels service (websocket protocol 6): connects for an application
// key, subscribes public channels, delivers each bound event's data as a decoded JSON object and
// keeps its connection by itself for as long as it lives: activity pings, and after a failed
// attempt, a lost connection or an unanswered ping a new attempt after a wait that doubles up to a
// cap, then re-subscription. Only a close that says the same settings will never do (codes 4000
// to 4099) stops it. Connection problems are written to the log only.
class PusherClient : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const nlohmann::json&)>;

    struct Options {
        QString key;
        QString host;
        quint16 port = 0; // 0: the scheme's default port
        bool tls = true;  // plain ws is accepted for loopback hosts only
        // The first wait before another attempt; each failure doubles it up to the cap. Each wait
        // is drawn between half and all of its step, so that clients do not return in step.
        std::chrono::milliseconds reconnectInterval{1000};
        std::chrono::milliseconds maxReconnectInterval{60000};
        // The longest silence before we ping; the server's own activity_timeout can shorten it,
        // never below the floor.
        std::chrono::milliseconds activityTimeout{120000};
        std::chrono::milliseconds minActivityTimeout{5000};
        std::chrono::milliseconds pongTimeout{30000};
        std::chrono::milliseconds connectTimeout{10000};
    };

    enum class State { Disconnected, Connecting, Connected, Reconnecting };
    Q_ENUM(State)

    static constexpr int protocolVersion = 6;

    explicit PusherClient(Options options, QObject* parent = nullptr);
    ~PusherClient() override;

    // Starts connecting and ends when the first attempt ends: true once the service has
    // established the connection. Either way the client goes on by itself from then on.
    QCoro::Task<bool> connectToService();
    void subscribe(const QString& channel);
    void bind(const QString& channel, const QString& eventName, Handler handler);
    void disconnect();

    State state() const { return state_; }
    QString socketId() const { return socketId_; }
    QUrl serviceUrl() const;

Q_SIGNALS:
    void stateChanged(pos::PusherClient::State state);
    void connected(const QString& socketId);
    void subscribed(const QString& channel);

private:
    struct Binding {
        QString channel;
        QString eventName;
        Handler handler;
    };

    bool mayConnect() const;
    void open();
    void retry();
    void retryLater();
    void setState(State state);
    void endAttempt(bool established);
    void onMessage(const QString& text);
    void onEstablished(const nlohmann::json& data);
    void onChannelEvent(const QString& channel, const QString& eventName,
                        const nlohmann::json& data);
    void onClosed();
    void onActivityTimeout();
    void onAnswerTimeout();
    void send(const char* event, const nlohmann::ordered_json& data);
    void sendSubscribe(const QString& channel);

    Options options_;
    QWebSocket* socket_;
    QTimer reconnectTimer_;
    QTimer activityTimer_;
    // Armed while we wait for the server: for connection_established after opening, and for any
    // traffic after a ping.
    QTimer answerTimer_;
    State state_ = State::Disconnected;
    // True from connectToService() until disconnect() or a close for good.
    bool wanted_ = false;
    std::chrono::milliseconds nextWait_;
    int lastErrorCode_ = 0;
    QString socketId_;
    std::vector<QString> channels_;
    std::vector<Binding> bindings_;
    std::shared_ptr<realtime_detail::ConnectAttempt> attempt_;
};

} // namespace pos
