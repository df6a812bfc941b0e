#include "app/data/online/reply_reading.h"
#include "platform/core/http/exchange.h"
#include "support/core/await.h"
#include "support/core/fake_backend.h"
#include "support/core/test_registry.h"

#include <QNetworkAccessManager>
#include <QTest>

using pos::test::ScriptedReply;

namespace long_lists {

// An element as the list reads it: its text; an object with "bad" breaks its rules.
struct Element {
    std::string text;

    static Element fromJson(const reading::Value& json) {
        if (json.member("bad"))
            throw reading::ReadError("bad", "refused");
        return {json.text()};
    }
    bool operator==(const Element&) const = default;
};

// How a list reply ended for its caller: its records, or the failure it threw.
struct ListOutcome {
    bool readAsItCame = false;
    std::vector<Element> records;
    std::string failure;
};

ListOutcome fetched(const pos::test::FakeBackend& backend, bool asItArrives) {
    QNetworkAccessManager network;
    const auto reading = std::make_shared<replies::ListOf<Element>>();
    ListOutcome outcome;
    try {
        const pos::ApiReply reply = pos::test::await(pos::http::exchange(
            &network, QNetworkRequest(backend.baseUrl().resolved(QUrl("v1/list"))), "GET",
            std::nullopt, 30, asItArrives ? reading : nullptr));
        outcome.readAsItCame = reply.readAsItCame;
        outcome.records = reply.readAsItCame ? reading->take() : replies::list<Element>(reply);
    } catch (const std::exception& error) {
        outcome.failure = error.what();
    }
    return outcome;
}

// Strings holding what a walk for the elements' ends could mistake, and values nested in them.
const QByteArray kElement = "{\"s\":\"a[b]c{d}e,f\\\"g\\\\\",\"n\":[1,[2,{\"k\":\"]\"}]],\"o\":{"
                            "\"a\":\",\",\"b\":{},\"c\":\"\\\\\\\"\"}}";

// A list of `count` elements, with `middle` in place of the middle one when given.
QByteArray list(int count, const QByteArray& separator = ",", const QByteArray& middle = {}) {
    QByteArray text = "[";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += separator;
        text += i == count / 2 && !middle.isEmpty() ? middle : kElement;
    }
    return text + "]";
}

// Long enough to be read as it arrives: some 9 MB.
constexpr int kCount = 110000;

} // namespace long_lists

using namespace long_lists;

Q_DECLARE_METATYPE(ScriptedReply)

// A long list read as it arrives, in runs cut where its elements end, gives its caller what
// reading it whole gives: the same records in the same order, or the same failure.
class LongListsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void endsAsReadingItWhole_data() {
        QTest::addColumn<ScriptedReply>("reply");
        QTest::addColumn<bool>("readAsItCame");
        const QByteArray spaced = list(kCount, ",\n  ");
        const QByteArray nested = QByteArray(70, '[') + "1" + QByteArray(70, ']');
        ScriptedReply cutShort{200, spaced};
        cutShort.contentLength = QByteArray::number(spaced.size() + 100000);
        QTest::newRow("spaces between") << ScriptedReply{200, spaced} << true;
        QTest::newRow("one element")
            << ScriptedReply{200, "[\"" + QByteArray(9 << 20, 'x') + "\"]"} << true;
        QTest::newRow("empty") << ScriptedReply{200, "[" + QByteArray(9 << 20, ' ') + "]"} << false;
        QTest::newRow("no JSON midway")
            << ScriptedReply{200, list(kCount, ",", "{\"s\":tru}")} << false;
        QTest::newRow("an element that does not read")
            << ScriptedReply{200, list(kCount, ",", "{\"bad\":1}")} << false;
        QTest::newRow("nested too deep midway")
            << ScriptedReply{200, list(kCount, ",", nested)} << false;
        QTest::newRow("a comma before the end")
            << ScriptedReply{200, list(kCount).chopped(1) + ",]"} << false;
        QTest::newRow("text after the end") << ScriptedReply{200, list(kCount) + " x"} << false;
        QTest::newRow("no list") << ScriptedReply{200, "{\"data\":" + list(kCount) + "}"} << false;
        QTest::newRow("a refusal") << ScriptedReply{422, list(kCount)} << false;
        QTest::newRow("cut short") << cutShort << false;
    }
    void endsAsReadingItWhole() {
        QFETCH(ScriptedReply, reply);
        QFETCH(bool, readAsItCame);
        pos::test::FakeBackend backend;
        backend.reply("GET", "v1/list", reply);
        const ListOutcome asItArrives = fetched(backend, true);
        const ListOutcome whole = fetched(backend, false);
        QCOMPARE(asItArrives.readAsItCame, readAsItCame);
        QCOMPARE(asItArrives.failure, whole.failure);
        QCOMPARE(asItArrives.records.size(), whole.records.size());
        QVERIFY(asItArrives.records == whole.records);
    }
};

POS_TEST(LongListsTest)
#include "long_lists_test.moc"
