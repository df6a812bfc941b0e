#pragma once

#include <QCoreApplication>
#include <QNetworkReply>
#include <QTest>
#include <QThreadPool>

namespace pos::test {

// Runs the event loop until every exchange of the client has ended: their replies live under the
// application until then, and they are decoded and read into records on the thread pool, whose
// results come back as posted events. A test that leaves work going on its own waits for it
// before it ends.
inline bool waitForRequestsToEnd() {
    const auto idle = [] {
        return QCoreApplication::instance()->findChildren<QNetworkReply*>().isEmpty() &&
               QThreadPool::globalInstance()->activeThreadCount() == 0;
    };
    // Idle for a few turns of the loop in a row: a result the pool handed back can start the
    // next request only once its event has been delivered.
    int quietTurns = 0;
    return QTest::qWaitFor([&idle, &quietTurns] {
        QCoreApplication::sendPostedEvents();
        quietTurns = idle() ? quietTurns + 1 : 0;
        return quietTurns >= 3;
    });
}

} // namespace pos::test
