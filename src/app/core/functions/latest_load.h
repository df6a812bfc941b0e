#pragma once

#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <exception>
#include <optional>
#include <qcoro/qcorotask.h>

// One kind of load that a screen may start again before the last one has answered (a search
// per keystroke, a list reloaded per pick). Only the latest request counts: an older one's reply
// and an older one's failure are dropped. A failure of the latest one is told to the user with
// the screen's message (the detail goes to the log), once for a run of failures: the next alert
// waits until a request has answered again.
class LatestLoad {
public:
    explicit LatestLoad(QString failureMessage);

    // Numbers a new request; every older one stops counting.
    quint64 start();
    // The request answered: true when its reply is the one to show.
    bool answered(quint64 request);
    // The request failed: true when it was the latest.
    bool failed(quint64 request, const std::exception& error);
    // Whether the latest request has yet to answer or fail: the screen's loading state.
    bool running() const { return ended_ != latest_; }

private:
    QString failureMessage_;
    quint64 latest_ = 0;
    quint64 ended_ = 0;
    bool told_ = false;
};

// Awaits `request` as the latest of the owner's `load`: its result when it is the one to show;
// none when a newer request has started since, when it failed (told as LatestLoad tells) or when
// the owner has gone.
template <class Owner, class T>
QCoro::Task<std::optional<T>> latest(QPointer<Owner> owner, LatestLoad Owner::*load,
                                     QCoro::Task<T> request) {
    const quint64 ticket = ((*owner).*load).start();
    try {
        T result = co_await std::move(request);
        if (owner && ((*owner).*load).answered(ticket))
            co_return std::optional<T>(std::move(result));
    } catch (const std::exception& error) {
        if (owner)
            ((*owner).*load).failed(ticket, error);
    }
    co_return std::nullopt;
}
