/*
 * Replays timed keystrokes to the barcode wedge on a fake clock and checks which Enters it reports
 * as the end of a scanned code. The clock moves by a step's gap before each key, so the result
 * depends on the row's numbers and not on the machine's speed. Together the rows fix two limits: a
 * code has at least three characters, and no key, Enter included, comes more than 200 ms after the
 * one before.
 */
#include "platform/core/barcode_wedge.h"
#include "support/core/fake_clock.h"
#include "support/core/test_registry.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

// A step of typing: characters to type (one key each, `gap` apart), or an Enter (empty text)
// `gap` after the previous key.
struct Key {
    QString text;
    // In milliseconds, and applied before every character of the text, not just the first.
    int gap;
};

} // namespace

Q_DECLARE_METATYPE(std::vector<Key>)

class BarcodeWedgeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What each Enter of the typing reports, joined by "|" ("-" for an Enter that reports none).
    void codes_data() {
        QTest::addColumn<std::vector<Key>>("keys");
        QTest::addColumn<QString>("codes");
        QTest::newRow("13 characters 150 ms apart")
            << std::vector<Key>{{"6221000000036", 150}, {"", 150}} << "6221000000036";
        QTest::newRow("one character is typing") << std::vector<Key>{{"7", 10}, {"", 10}} << "-";
        QTest::newRow("two characters are typing") << std::vector<Key>{{"12", 10}, {"", 10}} << "-";
        QTest::newRow("three characters are a code")
            << std::vector<Key>{{"123", 10}, {"", 10}} << "123";
        QTest::newRow("200 ms joins") << std::vector<Key>{{"123", 200}, {"", 200}} << "123";
        // Each of 3, 4 and 5 comes 201 ms after the key before it, so each starts a new run. Only
        // "5" is left at the Enter, which is too short.
        QTest::newRow("201 ms restarts")
            << std::vector<Key>{{"12", 10}, {"345", 201}, {"", 10}} << "-";
        QTest::newRow("201 ms restarts a run long enough")
            << std::vector<Key>{{"12", 10}, {"9", 201}, {"876", 10}, {"", 10}} << "9876";
        QTest::newRow("Enter 300 ms late") << std::vector<Key>{{"123", 10}, {"", 300}} << "-";
        QTest::newRow("Enter alone") << std::vector<Key>{{"", 10}} << "-";
        QTest::newRow("Enter 201 ms late") << std::vector<Key>{{"123", 10}, {"", 201}} << "-";
        QTest::newRow("two scans")
            << std::vector<Key>{{"111", 20}, {"", 20}, {"222", 20}, {"", 20}} << "111|222";
        // The first Enter empties the run, so the second reports nothing although it comes in
        // time.
        QTest::newRow("an Enter ends the burst")
            << std::vector<Key>{{"111", 20}, {"", 20}, {"", 20}} << "111|-";
        QTest::newRow("a pause splits typing from a scan")
            << std::vector<Key>{{"ab", 10}, {"9", 400}, {"99", 30}, {"", 30}} << "999";
    }

    void codes() {
        QFETCH(std::vector<Key>, keys);
        QFETCH(QString, codes);
        pos::test::FakeClock clock;
        pos::BarcodeWedge wedge(clock);
        QStringList reported;
        for (const Key& key : keys) {
            if (key.text.isEmpty()) {
                clock.advance(std::chrono::milliseconds(key.gap));
                // Must be asked before enter(), which ends the run; the forecast and the actual
                // result have to agree at every Enter.
                const bool predicted = wedge.wouldEndCode();
                const auto code = wedge.enter();
                QCOMPARE(predicted, code.has_value());
                reported << code.value_or(QStringLiteral("-"));
                continue;
            }
            for (const QChar c : key.text) {
                clock.advance(std::chrono::milliseconds(key.gap));
                wedge.character(QString(c));
            }
        }
        QCOMPARE(reported.join(QLatin1Char('|')), codes);
    }
};

POS_TEST(BarcodeWedgeTest)
#include "barcode_wedge_test.moc"
