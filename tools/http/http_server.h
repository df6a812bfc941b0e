#pragma once

#include "http/http_message.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <functional>

class QTcpSocket;

namespace pos::http {

// The answer still owed to one request. Copies share the connection; once the client has gone,
// sending or dropping does nothing.
class PendingReply {
public:
    explicit PendingReply(QTcpSocket* socket);

    void send(const HttpResponse& response) const;
    // Writes part of a reply and keeps the connection open; drop() ends it.
    void write(const QByteArray& bytes) const;
    // Closes the connection without a reply, or after the part written.
    void drop() const;
    bool isConnected() const;

private:
    QPointer<QTcpSocket> socket_;
};

// A minimal HTTP/1.1 server: one request per connection, answered whenever the handler sends its
// PendingReply (at once or later).
class HttpServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const HttpRequest&, const PendingReply&)>;

    explicit HttpServer(Handler handler, QObject* parent = nullptr);

    bool listen(const QHostAddress& address = QHostAddress::LocalHost, quint16 port = 0);
    quint16 port() const { return server_.serverPort(); }
    QString errorString() const { return server_.errorString(); }

private:
    void accept();

    Handler handler_;
    QTcpServer server_;
};

} // namespace pos::http
