#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <vector>

class QWebSocket;
class QWebSocketServer;

namespace pos {

// A real-time channels server on a loopback port (a free one by default) that speaks protocol
// versions 6 and 7: handshake, public subscriptions, pings both ways, events triggered by its
// owner, dropped connections and error closes. It records everything the clients send. The tests
// and the demo back-end both serve with it.
class PusherServer : public QObject {
    Q_OBJECT
public:
    explicit PusherServer(QObject* parent = nullptr);
    ~PusherServer() override;

    bool listen(quint16 port = 0);
    QString host() const { return QStringLiteral("127.0.0.1"); }
    quint16 port() const;

    // Empty: any key is accepted.
    void setAppKey(const QString& key) { appKey_ = key; }
    void setActivityTimeout(double seconds) { activityTimeout_ = seconds; }
    void setAnswerPings(bool answer) { answerPings_ = answer; }

    // Sends the event to every connection subscribed to the channel; data goes as given.
    void trigger(const QString& channel, const QString& event, const QString& dataJsonText);
    void pingClients();
    // Sends a text as it is to every connection, as a broken or hostile service might.
    void sendRaw(const QString& text);
    // Loses every connection without a closing handshake, as a broken network would.
    void dropConnections();
    // Sends pusher:error with the code and closes with the same code, as the service does.
    void closeConnections(int code, const QString& message);

    int connectionCount() const { return connectionCount_; }
    int openConnections() const { return static_cast<int>(clients_.size()); }
    const std::vector<QUrl>& requestUrls() const { return requestUrls_; }
    const QStringList& received() const { return received_; }
    QStringList receivedEvents() const;
    int count(const QString& event) const {
        return static_cast<int>(receivedEvents().count(event));
    }
    int subscribers(const QString& channel) const;

Q_SIGNALS:
    void clientConnected();
    void messageReceived(const QString& event);
    void subscribed(const QString& channel);

private:
    struct Client {
        QWebSocket* socket;
        QStringList channels;
    };

    void onNewConnection();
    void onMessage(QWebSocket* socket, const QString& text);
    void refuse(QWebSocket* socket, int code, const QString& message);
    void forget(QWebSocket* socket);
    Client* find(QWebSocket* socket);

    std::unique_ptr<QWebSocketServer> server_;
    std::vector<Client> clients_;
    std::vector<QUrl> requestUrls_;
    QStringList received_;
    QString appKey_;
    double activityTimeout_ = 120;
    bool answerPings_ = true;
    int connectionCount_ = 0;
};

} // namespace pos
