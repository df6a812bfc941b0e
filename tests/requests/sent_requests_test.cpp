#include "request_harness.h"
#include "sent_requests_cases.h"
#include "support/core/recording_dialogs.h"
#include "support/core/test_registry.h"

#include <QTest>

using namespace pos::test;

namespace {

const std::vector<Sent>& calls() {
    static const std::vector<Sent> every = everyCall();
    return every;
}

} // namespace

// Every call sends exactly the request the back-end expects, signed in, whatever it answers.
class SentRequestsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyCallSendsItsRequest_data() {
        QTest::addColumn<int>("call");
        for (size_t index = 0; index < calls().size(); ++index)
            QTest::newRow(calls()[index].name) << int(index);
    }

    void everyCallSendsItsRequest() {
        QFETCH(int, call);
        const Sent& sent = calls()[size_t(call)];
        SignedInBackend api;
        RecordingDialogs dialogs;
        try {
            run(sent.call());
        } catch (const std::exception&) {
            // The fake's default reply fits no record; only the request matters here.
        }
        QCOMPARE(api.backend.requests().size(), size_t(1));
        const RecordedRequest& request = api.backend.last();
        QCOMPARE(request.method, sent.method);
        QCOMPARE(request.path, sent.path);
        QCOMPARE(request.rawQuery, sent.query);
        QCOMPARE(request.header("Authorization"), QByteArray(SignedInBackend::kBearer));
        if (sent.method == "POST")
            QCOMPARE(formLines(request), sent.form);
        else
            QCOMPARE(request.body, sent.body);
    }
};

POS_TEST(SentRequestsTest)
#include "sent_requests_test.moc"
