#include "platform/core/json/value.h"
#include "support/core/test_registry.h"

#include <QTest>
#include <string>

namespace {

using reading::Document;

// `text` decoded in place from a buffer whose spare bytes after it hold `spare`, repeated to
// fill the padding the decoder may read.
std::optional<Document> decodedBefore(const std::string& text, const std::string& spare) {
    std::string buffer = text;
    while (buffer.size() < text.size() + Document::kPadding)
        buffer += spare;
    return Document::parseNestedWithin(std::string_view(buffer.data(), text.size()), 64,
                                       buffer.size() - text.size());
}

// A long array of numbers, a reply the decoder prepares its buffers for.
std::string longArray(std::size_t bytes) {
    std::string text = "[0";
    while (text.size() < bytes)
        text += ",1234567";
    return text + "]";
}

// A long array of texts, each naming its place and `tag`.
std::string longTexts(std::size_t bytes, const std::string& tag) {
    std::string text = "[";
    for (int i = 0; text.size() < bytes; ++i)
        text += (i ? ",\"" : "\"") + tag + std::to_string(i) + "\"";
    return text + "]";
}

// Whether the document holds what `text` says, element by element.
bool holds(const Document& document, const std::string& text) {
    const auto fresh = Document::parse(text);
    if (!fresh || document.root().size() != fresh->root().size())
        return false;
    return document.root().text() == fresh->root().text();
}

} // namespace

// A reply decoded where it lies reads its own bytes only: what follows it in the buffer, which
// may be the rest of anything, never completes, extends or breaks it.
class PaddedDecodingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void spareBytesAreNotRead_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spare");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("whole, junk after") << "[1,2]"
                                           << "x"
                                           << "[1,2]";
        QTest::newRow("whole, more elements after") << "[1,2]"
                                                    << ",3]"
                                                    << "[1,2]";
        QTest::newRow("array the spare bytes would close") << "[1,2"
                                                           << "]"
                                                           << "refused";
        QTest::newRow("string the spare bytes would close") << "[\"ab"
                                                            << "\"]"
                                                            << "refused";
        QTest::newRow("number the spare bytes would extend") << "12"
                                                             << "3"
                                                             << "12";
        QTest::newRow("byte-order mark") << "\xEF\xBB\xBF[1]"
                                         << "]"
                                         << "[1]";
    }
    void spareBytesAreNotRead() {
        QFETCH(QString, text);
        QFETCH(QString, spare);
        QFETCH(QString, decoded);
        const auto document = decodedBefore(text.toStdString(), spare.toStdString());
        QCOMPARE(document ? QString::fromStdString(document->root().text()) : "refused", decoded);
    }

    // A long reply, for which the decoder lays its buffers out first, decodes alike in place and
    // copied, and a long one cut short is refused in place too.
    void longReplies() {
        const std::string text = longArray(std::size_t(3) << 20);
        const auto copied = Document::parseNestedWithin(text, 64);
        const auto inPlace = decodedBefore(text, " ");
        QVERIFY(copied && inPlace);
        QCOMPARE(inPlace->root().size(), copied->root().size());
        QCOMPARE(inPlace->root().text(), copied->root().text());
        QVERIFY(!decodedBefore(text.substr(0, text.size() - 1), "]"));
    }

    // Long replies one after another, the later ones decoded into the buffers an earlier one
    // left: each reads as itself, a reply still held is never written over, and one longer than
    // the buffers left gets buffers of its own.
    void longRepliesOneAfterAnother() {
        const std::string first = longTexts(std::size_t(3) << 20, "a");
        const std::string second = longTexts(std::size_t(2) << 20, "b");
        const std::string third = longArray(std::size_t(2) << 20);
        const std::string longest = longTexts(std::size_t(5) << 20, "c");
        QVERIFY(Document::parseNestedWithin(first, 64));
        const auto intoLeft = Document::parseNestedWithin(second, 64);
        const auto alongside = Document::parseNestedWithin(third, 64);
        QVERIFY(intoLeft && alongside);
        QVERIFY(holds(*intoLeft, second));
        QVERIFY(holds(*alongside, third));
        QVERIFY(!Document::parseNestedWithin(first.substr(0, first.size() - 1), 64));
        QVERIFY(holds(*intoLeft, second));
        const auto longer = Document::parseNestedWithin(longest, 64);
        QVERIFY(longer && holds(*longer, longest));
        reading::dropKeptDocument();
        const auto afterDropped = Document::parseNestedWithin(first, 64);
        QVERIFY(afterDropped && holds(*afterDropped, first));
    }
};

POS_TEST(PaddedDecodingTest)
#include "padded_decoding_test.moc"
