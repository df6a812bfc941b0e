#pragma once

#include <QCoreApplication>
#include <QNetworkReply>
#include <QTest>

namespace pos::test {

// Runs the event loop until every exchange of the client has ended: their replies live under the
// application until then. A test that leaves work going on its own waits for it before it ends.
inline bool waitForRequestsToEnd() {
    return QTest::qWaitFor(
        [] { return QCoreApplication::instance()->findChildren<QNetworkReply*>().isEmpty(); });
}

} // namespace pos::test
