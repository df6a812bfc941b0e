#pragma once

#include <QCoreApplication>
#include <QNetworkReply>
#include <QTest>
#include <QThreadPool>

namespace pos::test {

// True while `open` exchanges of the client are unfinished and the work of the others is done:
// their replies live under the application until they end, and they are decoded and read into
// records on the thread pool, whose results come back as posted events.
inline bool requestsSettled(int open = 0) {
    return QCoreApplication::instance()->findChildren<QNetworkReply*>().size() == open &&
           QThreadPool::globalInstance()->activeThreadCount() == 0;
}

// How long waitForRequestsLeft waits at most. The wait normally ends at once; the bound is only
// for a request that never ends, and is generous because a full sanitized run on a loaded machine
// can hold a reply and its decoding up for seconds.
inline constexpr int kLongestMs = 20000;

// Runs the event loop until requestsSettled(open). With `open` 0, every exchange has ended: a test
// that leaves work going on its own waits for it before it ends.
inline bool waitForRequestsLeft(int open) {
    const auto settled = [open] { return requestsSettled(open); };
    // Settled for a few turns of the loop in a row: a result the pool handed back can start the
    // next request only once its event has been delivered.
    int quietTurns = 0;
    return QTest::qWaitFor(
        [&settled, &quietTurns] {
            QCoreApplication::sendPostedEvents();
            quietTurns = settled() ? quietTurns + 1 : 0;
            return quietTurns >= 3;
        },
        kLongestMs);
}

inline bool waitForRequestsToEnd() {
    return waitForRequestsLeft(0);
}

} // namespace pos::test
