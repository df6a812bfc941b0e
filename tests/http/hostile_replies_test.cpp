/*
 * Sends a GET and a POST to a scripted backend that answers with oversized, deeply nested,
 * truncated, slow or malformed replies, and checks how each request ends. A row holds the reply,
 * the expected Outcome and the time-out in seconds; outcomeOf turns the finished task into an
 * Outcome. Settings and key-value store are set up afresh around each row.
 */
#include "app/data/online/api_request.h"
#include "platform/core/http/exchange.h"
#include "platform/core/json/json_nesting.h"
#include "support/core/await.h"
#include "support/core/fake_backend.h"
#include "support/core/scoped_stores.h"
#include "support/core/test_registry.h"

#include <QElapsedTimer>
#include <QTest>

using pos::test::FakeBackend;
using pos::test::ScriptedReply;
using Kind = pos::TransportError::Kind;

namespace {

// How a request ended: with a reply, a reply the frame refused, or a transport failure.
enum class Outcome { reply, refused, timeout, closed };

// Only the failures that the table can name become an Outcome. Other transport errors are thrown
// on, so an unexpected kind fails the test and is not mistaken for an expected one.
Outcome outcomeOf(QCoro::Task<pos::ApiReply> task) {
    try {
        pos::test::await(std::move(task));
        return Outcome::reply;
    } catch (const pos::ReplyError&) {
        return Outcome::refused;
    } catch (const pos::TransportError& error) {
        if (error.kind() == Kind::Timeout)
            return Outcome::timeout;
        if (error.kind() == Kind::ConnectionClosed)
            return Outcome::closed;
        throw;
    }
}

// The depth counts the arrays only, so nested(2, "{}") gives [[{}]], which is three levels deep.
QByteArray nested(int depth, const QByteArray& inner = "1") {
    return QByteArray(depth, '[') + inner + QByteArray(depth, ']');
}

ScriptedReply json(QByteArray body) {
    return ScriptedReply{200, std::move(body)};
}

} // namespace

Q_DECLARE_METATYPE(Outcome)

// Replies a broken, slow, huge or hostile server may send: each ends as a failure the callers
// already handle, never as a crash, a hang or a half reply read as whole.
class HostileRepliesTest : public QObject {
    Q_OBJECT
    std::optional<pos::test::ScopedKeyValueStore> store_;
    std::optional<pos::test::ScopedInstallationSettings> settings_;

private Q_SLOTS:
    // Qt Test calls this before every row, and cleanup() after it, so no row sees what an earlier
    // one left behind.
    void init() {
        store_.emplace();
        settings_.emplace();
    }
    void cleanup() {
        // The clients go first, while the settings and the store still exist; those two are then
        // released in the reverse order of init().
        ApiRequest::resetClients();
        settings_.reset();
        store_.reset();
    }

    void replies_data() {
        QTest::addColumn<ScriptedReply>("reply");
        QTest::addColumn<Outcome>("outcome");
        // The request time-out: short where the row waits for it, long where the in-process
        // server needs its time to write 40 MB.
        QTest::addColumn<int>("seconds");
        const qint64 huge = 40 * 1024 * 1024;
        // One valid JSON string of 41,943,042 bytes, quotes included, so its size is the only
        // reason to refuse it.
        const QByteArray big = "\"" + QByteArray(huge, 'x') + "\"";
        ScriptedReply undeclared = json(big);
        undeclared.contentLength = "";
        ScriptedReply cut = json(R"({"token":"abc"})");
        // The 15 bytes sent are complete JSON by themselves. Only the announced length of 400
        // reveals that the reply was cut, so a parser alone would accept it.
        cut.contentLength = "400";
        ScriptedReply cutSlowly = cut;
        cutSlowly.trickleMs = 10;
        ScriptedReply trickling = json(QByteArray(40, ' ') + "{}");
        // The pauses are far shorter than the row's one-second time-out, so a limit on silence
        // alone would not end this transfer; the limit on the whole transfer has to.
        trickling.trickleMs = 100;
        ScriptedReply silent = json("{}");
        // Three seconds of silence against a time-out of one.
        silent.delayMs = 3000;

        QTest::newRow("nested 100,000 deep") << json(nested(100000)) << Outcome::refused << 2;
        // The object, list and object around the value add three levels to its 5,000.
        QTest::newRow("nested deep in a field")
            << json(R"({"orders":[{"note":)" + nested(5000) + "}]}") << Outcome::refused << 2;
        // This row and the next fix the boundary: maxJsonNesting levels are read, one more is
        // refused.
        QTest::newRow("one level too deep")
            << json(nested(pos::maxJsonNesting + 1)) << Outcome::refused << 2;
        QTest::newRow("as deep as allowed")
            << json(nested(pos::maxJsonNesting)) << Outcome::reply << 2;
        // An empty object counts as a level although it holds nothing: maxJsonNesting arrays plus
        // the object is one too many. The next row drops one array and passes.
        QTest::newRow("an empty object one level too deep")
            << json(nested(pos::maxJsonNesting, "{}")) << Outcome::refused << 2;
        QTest::newRow("an empty object as deep as allowed")
            << json(nested(pos::maxJsonNesting - 1, "{}")) << Outcome::reply << 2;
        // A number too large for a 64-bit integer must not make a reply of permitted depth fail.
        QTest::newRow("as deep as allowed around an integer beyond 64 bits")
            << json(nested(pos::maxJsonNesting, "123456789012345678901234567890")) << Outcome::reply
            << 2;
        // The real depth is 1. The escaped quote does not end the string, so the 1,000 brackets
        // before it and the brace after it are all text and must not be counted.
        QTest::newRow("brackets inside a string")
            << json("[\"" + QByteArray(1000, '[') + "\\\"{\"]") << Outcome::reply << 2;
        QTest::newRow("40 MB declared") << json(big) << Outcome::refused << 10;
        QTest::newRow("40 MB undeclared") << undeclared << Outcome::refused << 10;
        QTest::newRow("cut short") << cut << Outcome::closed << 2;
        QTest::newRow("cut short after a pause") << cutSlowly << Outcome::closed << 2;
        QTest::newRow("trickling") << trickling << Outcome::timeout << 1;
        QTest::newRow("silent") << silent << Outcome::timeout << 1;
        // The byte 0xFF never occurs in valid UTF-8, so the text is refused although its brackets
        // and quotes match.
        QTest::newRow("invalid UTF-8 with a JSON type")
            << json("{\"name\":\"\xff\"}") << Outcome::refused << 2;
        QTest::newRow("byte-order mark") << json("\xEF\xBB\xBF{}") << Outcome::reply << 2;
        // Status and body are the same in this row and the next; the content type decides whether
        // the body has to parse as JSON.
        QTest::newRow("HTML with a JSON type")
            << ScriptedReply{500, "<html>down</html>"} << Outcome::refused << 2;
        QTest::newRow("HTML as HTML")
            << ScriptedReply{500, "<html>down</html>", "text/html"} << Outcome::reply << 2;
    }

    // A GET, which the network may send again, and a POST, which it never does.
    void replies() {
        QFETCH(ScriptedReply, reply);
        QFETCH(Outcome, outcome);
        QFETCH(int, seconds);
        // Changes one field of the current settings and leaves the others as init() set them up.
        auto settings = pos::installationSettings();
        settings.requestTimeoutSeconds = seconds;
        pos::setInstallationSettings(settings);
        FakeBackend backend;
        backend.useAsApi();
        // Both methods get the same scripted reply, because the expected outcome does not depend
        // on the method.
        backend.reply("GET", "v1/categories/barcode-product", reply);
        backend.reply("POST", "v1/auth/vendor/login", reply);
        for (const bool post : {false, true}) {
            // Started anew for each method, so the GET's time is not charged to the POST. The
            // slack grows with the row: two seconds at a time-out of 1, twenty at a time-out of
            // 10.
            QElapsedTimer clock;
            clock.start();
            QCOMPARE(
                outcomeOf(post ? ApiRequest::postRequest({{"email", "a"}}, "v1/auth/vendor/login")
                               : ApiRequest::getRequest("v1/categories/barcode-product")),
                outcome);
            // A time-out ends within the whole-transfer limit, with slack for the sanitizers.
            QVERIFY(clock.elapsed() < (pos::http::wholeTransferTimeouts + 2) * seconds * 1000);
        }
    }
};

POS_TEST(HostileRepliesTest)
#include "hostile_replies_test.moc"
