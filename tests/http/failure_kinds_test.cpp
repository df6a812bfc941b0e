/*
 * Checks how pos::failureKind sorts the ways a request can end: refused, not sent, or outcome
 * unknown. Some tests send a real POST to a scripted backend or to an unreachable address and pass
 * the task through endingOf; the others hand an error object straight to failureKind, with no
 * network involved.
 */
#include "app/data/online/api_request.h"
#include "app/models/reading/read_error.h"
#include "support/core/await.h"
#include "support/core/fake_backend.h"
#include "support/core/scoped_stores.h"
#include "support/core/test_registry.h"

#include <QTest>

using nlohmann::ordered_json;
using pos::FailureKind;
using pos::test::ScriptedReply;

namespace failure_kinds {

// How a POST through the frame ended: a reply (none), or the kind of its failure.
std::optional<FailureKind> endingOf(QCoro::Task<pos::ApiReply> task) {
    // The reply itself is dropped, since only the way it ended matters. An HTTP error status does
    // not throw by itself, so a 500 with a readable body comes back as nullopt.
    try {
        pos::test::await(std::move(task));
    } catch (const std::exception& failure) {
        return pos::failureKind(failure);
    }
    return std::nullopt;
}

// A reply of that status and body, said to be JSON.
ScriptedReply jsonReply(int status, QByteArray body) {
    // The fields not named here keep their defaults; the table sets delay or length afterwards on
    // the copy it needs.
    return {.status = status, .body = std::move(body)};
}

// Where a request ends, the failure says what it may have done: an outcome that may have
// stored a record is never told as a refusal.
class FailureKindsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void throughTheFrame_data() {
        QTest::addColumn<ScriptedReply>("reply");
        QTest::addColumn<std::optional<FailureKind>>("ending");
        // Built as an optional so that its type matches the "ending" column exactly.
        const auto unknown = std::optional(FailureKind::unknownOutcome);
        ScriptedReply dropped;
        dropped.dropConnection = true;
        ScriptedReply late = jsonReply(200, "{}");
        // Must stay longer than the time-out that shortenTimeout() sets, or the row would end with
        // a reply.
        late.delayMs = 2500;
        ScriptedReply cutShort = jsonReply(200, R"({"order_id":1})");
        // The body has 14 bytes but 400 are announced, so the client is left waiting for the rest
        // when the connection ends.
        cutShort.contentLength = "400";
        QTest::newRow("read, then dropped") << dropped << unknown;
        QTest::newRow("held past the time-out") << late << unknown;
        QTest::newRow("cut short of its length") << cutShort << unknown;
        // The success status means the order may already be stored, so an unreadable body leaves
        // the outcome unknown. The next row has an unreadable body too, but its 500 makes it a
        // refusal.
        QTest::newRow("a 200 that does not parse") << jsonReply(200, R"({"order_id":)") << unknown;
        QTest::newRow("a 500 that does not parse")
            << jsonReply(500, "<html>") << std::optional(FailureKind::refused);
        QTest::newRow("a 500 is a reply") << jsonReply(500, "{}") << std::optional<FailureKind>();
    }
    void throughTheFrame() {
        QFETCH(ScriptedReply, reply);
        QFETCH(std::optional<FailureKind>, ending);
        pos::test::ScopedInstallationSettings settings;
        pos::test::FakeBackend backend;
        backend.useAsApi();
        backend.shortenTimeout();
        backend.reply("POST", "v1/vendor/pos/place-order", reply);
        QCOMPARE(endingOf(ApiRequest::postRequest(ordered_json{{"total", 10.0}},
                                                  "v1/vendor/pos/place-order")),
                 ending);
        // Exactly one request must arrive, even after a drop or a time-out: sending the POST again
        // could place the order twice.
        QCOMPARE(backend.requests().size(), size_t(1));
    }

    void beforeAnythingIsSent() {
        pos::test::ScopedInstallationSettings settings;
        ApiRequest::resetClients();
        // Runs before the API is made unreachable, so this notSent has another cause than the one
        // two lines down.
        QCOMPARE(endingOf(ApiRequest::postRequest({}, "v1/x", true)), FailureKind::notSent);
        pos::test::useUnreachableApi();
        QCOMPARE(endingOf(ApiRequest::postRequest({}, "v1/x")), FailureKind::notSent);
        ApiRequest::resetClients();
    }

    void byKind_data() {
        // The kind travels as an int, which also gives the row its name, and byKind() casts it
        // back.
        QTest::addColumn<int>("kind");
        QTest::addColumn<FailureKind>("expected");
        using Kind = pos::TransportError::Kind;
        // The dividing line is whether the request could have reached the server. A refused
        // connection, an unknown host, a failed TLS handshake or a missing sign-in comes before
        // that; the other four may come after it.
        const std::pair<Kind, FailureKind> kinds[] = {
            {Kind::Timeout, FailureKind::unknownOutcome},
            {Kind::Aborted, FailureKind::unknownOutcome},
            {Kind::ConnectionClosed, FailureKind::unknownOutcome},
            {Kind::Network, FailureKind::unknownOutcome},
            {Kind::ConnectionRefused, FailureKind::notSent},
            {Kind::HostNotFound, FailureKind::notSent},
            {Kind::Tls, FailureKind::notSent},
            {Kind::NotSignedIn, FailureKind::notSent}};
        for (const auto& [kind, expected] : kinds)
            QTest::addRow("kind %d", int(kind)) << int(kind) << expected;
    }
    void byKind() {
        QFETCH(int, kind);
        QFETCH(FailureKind, expected);
        QCOMPARE(pos::failureKind(pos::TransportError(pos::TransportError::Kind(kind), "x")),
                 expected);
    }

    // A reply the caller read and found wanting is a refusal, whatever its status.
    void readingAReply() {
        QCOMPARE(pos::failureKind(reading::ReadError("order_id", "missing")), FailureKind::refused);
        // The same error is judged by the status it carries: 201 reports success, so something may
        // have been stored, while 422 says the server declined.
        QCOMPARE(pos::failureKind(pos::ReplyError("too deep", 201)), FailureKind::unknownOutcome);
        QCOMPARE(pos::failureKind(pos::ReplyError("too deep", 422)), FailureKind::refused);
    }
};

} // namespace failure_kinds

using failure_kinds::FailureKindsTest;
POS_TEST(FailureKindsTest)
#include "failure_kinds_test.moc"
