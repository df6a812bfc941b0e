#include "request_harness.h"
#include "sent_requests_cases.h"
#include "support/core/recording_dialogs.h"
#include "support/core/test_registry.h"

#include <QTest>

using namespace pos::test;

// Every call sends exactly the request the back-end expects, signed in, whatever it answers.
class SentRequestsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyCallSendsItsRequest() {
        SignedInBackend api;
        RecordingDialogs dialogs;
        for (const Sent& sent : everyCall()) {
            api.backend.clearRequests();
            try {
                run(sent.call());
            } catch (const std::exception&) {
                // The fake's default reply fits no record; only the request matters here.
            }
            const QByteArray name = sent.name;
            QVERIFY2(api.backend.requests().size() == 1, name);
            const RecordedRequest& request = api.backend.last();
            QVERIFY2(request.method == sent.method, name + ": " + request.method);
            QVERIFY2(request.path == sent.path, name + ": " + request.path.toUtf8());
            QVERIFY2(request.rawQuery == sent.query, name + ": " + request.rawQuery);
            QVERIFY2(request.header("Authorization") == SignedInBackend::kBearer, name);
            if (sent.method == "POST")
                QVERIFY2(request.formLines() == sent.form,
                         name + ": " + request.formLines().join(QLatin1Char('|')).toUtf8());
            else
                QVERIFY2(request.body == sent.body, name + ": " + request.body);
        }
    }
};

POS_TEST(SentRequestsTest)
#include "sent_requests_test.moc"
