/*
 * Feeds JSON text to reading::ListScan whole and then in pieces, and requires the same answers
 * each time. walkedIn() runs a fresh scan over the text parted at the given cuts and packs the
 * scan's four answers into a Walked, so two runs compare with one ==. The run over the whole text
 * is checked against the data row first, then serves as the measure for the cut runs.
 */
#include "platform/core/json/list_scan.h"
#include "support/core/test_registry.h"

#include <QTest>
#include <string>
#include <vector>

namespace list_scan_test {

struct Walked {
    bool isList = false;
    std::size_t commas = 0;
    std::size_t lastComma = 0;
    // 0 stands for not closed: a list's closing bracket has at least the opening one before it, so
    // its offset is 1 or more, as in "[]".
    std::size_t closed = 0;
    bool operator==(const Walked&) const = default;
};

// `text` walked in the stretches that `cuts` part it into.
Walked walkedIn(const QByteArray& text, const std::vector<qsizetype>& cuts) {
    reading::ListScan scan;
    qsizetype from = 0;
    // The cuts must ascend and stay within the text: a cut below the one before it would turn a
    // negative length into a huge std::size_t.
    for (qsizetype cut : cuts) {
        scan.walk(std::string_view(text.constData() + from, std::size_t(cut - from)));
        from = cut;
    }
    scan.walk(std::string_view(text.constData() + from, std::size_t(text.size() - from)));
    return {scan.isList(), scan.commas(), scan.lastComma(), scan.closed()};
}

// Strings whose escapes, quotes and brackets fall on every place of the walk's 64-byte blocks.
QByteArray escapesAcrossBlocks() {
    QByteArray text = "[";
    for (int i = 0; i < 70; ++i) {
        text += (i == 0 ? "\"" : ",\"") + QByteArray(i, 'a') + "\\\"],\\\\\",";
        // Zero to four backslashes, each doubled, so their number is even and the last quote
        // closes the string: i = 3 gives six.
        text += "\"" + QByteArray(i % 5, '\\').replace("\\", "\\\\") + "\"";
    }
    return text + "]";
}

} // namespace list_scan_test

using namespace list_scan_test;

Q_DECLARE_METATYPE(std::vector<qsizetype>)

// The walk finds the commas between a list's elements and its closing bracket exactly, whatever
// its strings and nested values hold and wherever the stretches it arrives in are cut.
class ListScanTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void findsTheElementsWhereverTheTextIsCut_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("isList");
        QTest::addColumn<int>("commas");
        QTest::addColumn<int>("closed");
        QTest::newRow("empty") << QByteArray("[]") << true << 0 << 1;
        QTest::newRow("spaces around") << QByteArray(" \n[ 1 ,\t2 ]\r\n") << true << 1 << 10;
        QTest::newRow("strings holding brackets, commas and escapes")
            << QByteArray("[\"a,]\", \"b\\\"],[\", \"c\\\\\", \"d\\\\\\\"}{\"]") << true << 3 << 34;
        QTest::newRow("nested arrays and objects")
            << QByteArray("[{\"a\":[1,2,{\"b\":\"]\"}]},[3,[4,5]],{},\"x\"]") << true << 3 << 39;
        const QByteArray escapes = escapesAcrossBlocks();
        // Each of the 70 rounds adds two strings, 140 elements in all, hence 139 commas.
        QTest::newRow("escapes across blocks") << escapes << true << 139 << int(escapes.size() - 1);
        QTest::newRow("not yet closed") << QByteArray("[1,[2,3],") << true << 2 << 0;
        QTest::newRow("an object") << QByteArray("{\"a\":[1,2]}") << false << 0 << 0;
        QTest::newRow("text before") << QByteArray("x[1]") << false << 0 << 0;
        QTest::newRow("text after") << QByteArray("[1,2] x") << false << 1 << 4;
        QTest::newRow("closed by a brace") << QByteArray("[1,2}") << false << 1 << 0;
    }
    void findsTheElementsWhereverTheTextIsCut() {
        QFETCH(QByteArray, text);
        QFETCH(bool, isList);
        QFETCH(int, commas);
        QFETCH(int, closed);
        const Walked whole = walkedIn(text, {});
        QCOMPARE(whole.isList, isList);
        // For a text that is no list the row's counts are not checked, but the cut runs below must
        // still agree on them.
        if (isList) {
            QCOMPARE(whole.commas, std::size_t(commas));
            QCOMPARE(whole.closed, std::size_t(closed));
            if (commas > 0)
                QCOMPARE(text[qsizetype(whole.lastComma)], ',');
        }
        std::vector<qsizetype> everyByte;
        for (qsizetype cut = 1; cut < text.size(); ++cut) {
            QCOMPARE(walkedIn(text, {cut}), whole);
            everyByte.push_back(cut);
        }
        QCOMPARE(walkedIn(text, everyByte), whole);
    }
};

POS_TEST(ListScanTest)
#include "list_scan_test.moc"
