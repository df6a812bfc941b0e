#pragma once

#include <QString>
#include <QtGlobal>
#include <exception>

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
    // The request failed: true when it was the latest, so that its loading state ends.
    bool failed(quint64 request, const std::exception& error);

private:
    QString failureMessage_;
    quint64 latest_ = 0;
    bool told_ = false;
};
