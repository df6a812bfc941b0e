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
    return QTest::qWaitFor([&idle] {
        if (!idle())
            return false;
        // What the pool finished may still wait in the queue, and start more.
        QCoreApplication::sendPostedEvents();
        return idle();
    });
}

} // namespace pos::test
