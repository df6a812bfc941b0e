#include "http/http_server.h"

#include <QTcpSocket>
#include <memory>

namespace pos::http {

PendingReply::PendingReply(QTcpSocket* socket)
    : socket_(socket) {}

void PendingReply::send(const HttpResponse& response) const {
    write(response.serialize());
    drop();
}

void PendingReply::write(const QByteArray& bytes) const {
    if (isConnected())
        socket_->write(bytes);
}

void PendingReply::drop() const {
    if (isConnected())
        socket_->disconnectFromHost();
}

bool PendingReply::isConnected() const {
    return socket_ && socket_->state() == QAbstractSocket::ConnectedState;
}

HttpServer::HttpServer(Handler handler, QObject* parent)
    : QObject(parent)
    , handler_(std::move(handler)) {
    connect(&server_, &QTcpServer::newConnection, this, &HttpServer::accept);
}

bool HttpServer::listen(const QHostAddress& address, quint16 port) {
    return server_.listen(address, port);
}

void HttpServer::accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        auto parser = std::make_shared<RequestParser>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, parser] {
            const QByteArray data = socket->readAll();
            if (data.isEmpty())
                return;
            switch (parser->feed(data)) {
            case RequestParser::State::Incomplete:
                return;
            case RequestParser::State::Invalid:
                PendingReply(socket).send(
                    HttpResponse::json(parser->errorStatus(), R"({"message":"bad request"})"));
                return;
            case RequestParser::State::Complete:
                // One request per connection: whatever follows is not read.
                disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
                handler_(parser->request(), PendingReply(socket));
                return;
            }
        });
    }
}

} // namespace pos::http
