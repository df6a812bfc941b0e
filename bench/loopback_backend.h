#pragma once

// A loopback back-end on a thread of its own, so that serving megabytes costs the window's thread
// nothing, with the client's requests pointed at it and signed in.
#include "app/data/online/api_request.h"
#include "http/http_server.h"
#include "platform/core/installation_settings.h"
#include "support.h"

#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

namespace bench {

class LoopbackBackend {
public:
    // The body of the JSON reply to a request; called on the back-end's thread.
    using Answer = std::function<QByteArray(const pos::http::HttpRequest&)>;

    explicit LoopbackBackend(Answer answer)
        : answer_(std::move(answer)) {
        thread_.start();
        context_.moveToThread(&thread_);
        QMetaObject::invokeMethod(
            &context_,
            [this] {
                server_ = std::make_unique<pos::http::HttpServer>(
                    [this](const pos::http::HttpRequest& request,
                           const pos::http::PendingReply& reply) {
                        reply.send(pos::http::HttpResponse::json(200, answer_(request)));
                        sentNs.store(steadyNs());
                    });
                server_->listen();
                port_ = server_->port();
            },
            Qt::BlockingQueuedConnection);
        auto settings = pos::installationSettings();
        settings.apiBaseUrl = QUrl(QStringLiteral("http://127.0.0.1:%1/api/").arg(port_));
        pos::setInstallationSettings(settings);
        ApiRequest::resetClients();
        ApiRequest::createSignedInClient(QStringLiteral("bench"));
    }
    ~LoopbackBackend() {
        QMetaObject::invokeMethod(
            &context_, [this] { server_.reset(); }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }

    // When the last reply was sent, by steadyNs(): handed to its connection, whose first bytes
    // leave once this thread is back in its loop. Composing it (a long body copied into the
    // response and again into the socket's buffer) is the back-end's own work, which here runs in
    // the client's process and under its allocator's bounds, so it is left out.
    std::atomic<qint64> sentNs{0};

private:
    Answer answer_;
    QThread thread_;
    QObject context_;
    std::unique_ptr<pos::http::HttpServer> server_;
    quint16 port_ = 0;
};

} // namespace bench
