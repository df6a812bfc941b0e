/*
 * Checks how JSON replies become typed values, by running each reading rule on small bodies and
 * comparing the outcome as one tagged string. A body is decoded to a reading::Document, wrapped in
 * Fields and read by a rule looked up in a table, or turned into records by a fromJson function,
 * one at a time or through replies::list. A read that throws ReadError becomes the word "fail" in
 * the table tests, while other tests look at the error's key and message. Many cases read several
 * objects in a row, or the same ones twice, since an earlier read must not change what a later one
 * gives. For that reason the order of rows and elements is part of several tests.
 */
#include "app/data/online/reply_reading.h"
#include "app/models/reading/fields.h"
#include "app/models/reading/iso_date_time.h"
#include "app/models/reading/text_numbers.h"
#include "platform/core/http/api_reply.h"
#include "platform/core/number_text.h"
#include "support/core/readable_json.h"
#include "support/core/test_registry.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <ctime>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

using reading::Fields;
using reading::ReadError;

namespace {

// The process's time zone set for one case, and set back after it.
class ZoneForTheTest {
public:
    // The old value is saved in the initializer, before the environment changes. The C library
    // goes on using the zone it has loaded until tzset() reads TZ again.
    explicit ZoneForTheTest(const QByteArray& zone)
        : before_(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    // Runs also when a failed check leaves the test function early, so the next row does not start
    // in this row's zone.
    ~ZoneForTheTest() {
        qputenv("TZ", before_);
        tzset();
    }
    // A copy would put the old zone back a second time, perhaps while another case has set its
    // own.
    ZoneForTheTest(const ZoneForTheTest&) = delete;
    ZoneForTheTest& operator=(const ZoneForTheTest&) = delete;

private:
    QByteArray before_;
};

// The shown() overloads put the kind in front of the value, so that one string comparison checks
// both: integer 2 gives "int:2" and decimal 2.0 gives "dec:2.0".
QString shown(const std::optional<qint64>& v) {
    return v ? QStringLiteral("int:%1").arg(*v) : QStringLiteral("none");
}
// The prefix keeps an empty text, "text:", apart from an absent one, "none".
QString shown(const std::optional<QString>& v) {
    return v ? QStringLiteral("text:") + *v : QStringLiteral("none");
}
// Callers holding a plain bool must wrap it in std::optional<bool> first: a bare bool converts to
// double by a standard conversion and would pick that overload.
QString shown(const std::optional<bool>& v) {
    return v ? QStringLiteral("bool:") + (*v ? "true" : "false") : QStringLiteral("none");
}
// The prefix comes from the number's own kind, not from its value, so 12.0 shows as "dec:12.0". A
// bare integer would go to the double overload, which is why the table wraps integers in Number.
QString shown(const Number& v) {
    return (v.isInteger() ? QStringLiteral("int:") : QStringLiteral("dec:")) + v.text();
}
QString shown(const std::optional<Number>& v) {
    return v ? shown(*v) : QStringLiteral("none");
}
// Goes through Number so that doubles and Numbers share one text form, with whole values keeping
// their ".0", as in "dec:30.0".
QString shown(double v) {
    return shown(Number(v));
}
QString shown(const std::optional<double>& v) {
    return v ? shown(*v) : QStringLiteral("none");
}
QString shown(const std::optional<QDateTime>& v) {
    return v ? QStringLiteral("date:") + reading::isoTextWithMilliseconds(*v)
             : QStringLiteral("none");
}

// The count is in letters, not bytes: each one takes two bytes in UTF-8, so a cut at an arbitrary
// byte could split a letter. Zero letters give an empty text.
std::string arabicText(int letters) {
    std::string text;
    for (int i = 0; i < letters; ++i)
        text += "ع";
    return text;
}

// The smallest record that can fail: a missing, null or non-integer "id" throws, which lets the
// list rules show what they do with a bad element.
struct Element {
    qint64 id;
    static Element fromJson(const reading::Value& json) {
        return {Fields(json).requiredInteger("id")};
    }
};

// The name stays optional, so a null in the reply can be told from an empty text.
struct Named {
    std::optional<QString> name;
    static Named fromJson(const reading::Value& json) { return {Fields(json).text("name")}; }
};

// Three keys read as their text forms, "-" for an absent one.
struct ThreeKeys {
    // For {"a":4,"x":5,"c":6} this is "4 - 6".
    QString shown;
    // Absence is asked of find() because textForm() gives "null" for a missing key as well as for
    // a null one. The keys are looked up as a, b, c whatever order the object has them in.
    static ThreeKeys fromJson(const reading::Value& json) {
        const Fields f(json);
        QStringList texts;
        for (const char* key : {"a", "b", "c"})
            texts << (f.find(key) ? f.textForm(key) : QStringLiteral("-"));
        return {texts.join(QLatin1Char(' '))};
    }
};

// A chain of links, read from the innermost one out: each link's own key comes after it.
struct Link {
    std::vector<qint64> ids; // this link's, then those of the links within it
    // Recursion ends at the link without "next", where record() gives nothing and an empty Link
    // stands in.
    static Link fromJson(const reading::Value& json) {
        const Fields f(json);
        // "next" is read before "k" on purpose: every deeper link has been opened and read by the
        // time this one looks up its own key, so f must still find the right value after all of
        // them.
        Link link{f.record<Link>("next").value_or(Link()).ids};
        // Inserting at the front puts the outermost link first, although the innermost is the
        // first to finish.
        link.ids.insert(link.ids.begin(), f.requiredInteger("k"));
        return link;
    }
};

// An absent list is "none" and an empty one "[]", a difference that list and listOrEmpty turn on.
QString shown(const std::optional<std::vector<Element>>& v) {
    if (!v)
        return QStringLiteral("none");
    QStringList ids;
    for (const Element& e : *v)
        ids << QString::number(e.id);
    return QStringLiteral("[") + ids.join(QLatin1Char(',')) + QStringLiteral("]");
}

using Rule = std::function<QString(const Fields&)>;

// Every rule reads the key "v" of the row's object.
const std::map<QString, Rule>& rules() {
    // Built once, at the first call. The names are what the data rows refer to, so renaming a rule
    // here means renaming it in the rows too.
    static const std::map<QString, Rule> table{
        {"integer", [](const Fields& f) { return shown(f.integer("v")); }},
        {"integerOr", [](const Fields& f) { return shown(Number(f.integerOr("v", 0))); }},
        {"requiredInteger", [](const Fields& f) { return shown(Number(f.requiredInteger("v"))); }},
        {"text", [](const Fields& f) { return shown(f.text("v")); }},
        {"textOr", [](const Fields& f) { return shown(f.textOr("v", "dflt")); }},
        {"requiredText", [](const Fields& f) { return shown(f.requiredText("v")); }},
        {"boolean", [](const Fields& f) { return shown(f.boolean("v")); }},
        {"booleanOr",
         [](const Fields& f) { return shown(std::optional<bool>(f.booleanOr("v", false))); }},
        {"number", [](const Fields& f) { return shown(f.number("v")); }},
        {"numberOr", [](const Fields& f) { return shown(f.numberOr("v", 0)); }},
        {"requiredNumber", [](const Fields& f) { return shown(f.requiredNumber("v")); }},
        {"decimal", [](const Fields& f) { return shown(f.decimal("v")); }},
        {"flag", [](const Fields& f) { return shown(std::optional<bool>(f.flag("v"))); }},
        {"textForm", [](const Fields& f) { return shown(f.textForm("v")); }},
        {"lenientDecimal", [](const Fields& f) { return shown(f.lenientDecimal("v")); }},
        {"strictDecimal", [](const Fields& f) { return shown(f.strictDecimal("v")); }},
        {"lenientInteger", [](const Fields& f) { return shown(f.lenientInteger("v")); }},
        {"strictNumber", [](const Fields& f) { return shown(f.strictNumber("v")); }},
        {"strictNumberOrZero", [](const Fields& f) { return shown(f.strictNumberOrZero("v")); }},
        {"quantityText", [](const Fields& f) { return shown(f.quantityText("v")); }},
        {"nullOnly",
         [](const Fields& f) {
             // This rule has no value to show: it either throws or returns, so coming back at all
             // is the result.
             f.nullOnly("v");
             return QStringLiteral("ok");
         }},
        {"dateTime", [](const Fields& f) { return shown(f.dateTime("v")); }},
        {"requiredDateTime",
         [](const Fields& f) { return shown(f.requiredDateTime("v", "1970-01-01T00:00:00Z")); }},
        {"raw", [](const Fields& f) { return QString::fromStdString(f.raw("v").dump()); }},
        {"arrayOrEmpty",
         [](const Fields& f) { return QString::number(f.arrayOrEmpty("v").size()); }},
        {"objectsOrEmpty",
         [](const Fields& f) { return QString::number(f.objectsOrEmpty("v").size()); }},
        {"list", [](const Fields& f) { return shown(f.list<Element>("v")); }},
        {"listOrEmpty", [](const Fields& f) { return shown(f.listOrEmpty<Element>("v")); }},
        {"requiredList", [](const Fields& f) { return shown(f.requiredList<Element>("v")); }},
        {"tolerantList", [](const Fields& f) { return shown(f.tolerantList<Element>("v")); }},
        {"record",
         [](const Fields& f) {
             // The record is shown by its bare id, without a prefix; "none" covers a null and, for
             // the tolerant rule below, a value it could not read.
             const auto e = f.record<Element>("v");
             return e ? QString::number(e->id) : QStringLiteral("none");
         }},
        {"tolerantRecord",
         [](const Fields& f) {
             const auto e = f.tolerantRecord<Element>("v");
             return e ? QString::number(e->id) : QStringLiteral("none");
         }},
    };
    return table;
}

// A row gives the value of "v" as raw JSON text, or "absent" for an object without it.
void addRow(const char* rule, const char* value, const char* expected) {
    // The row name joins rule and value, so a failure report tells which reading of which text
    // went wrong. Both markers are filled in one call, so a percent sign in the value is not taken
    // for a marker.
    const QString name = QStringLiteral("%1 %2").arg(rule, value);
    QTest::newRow(name.toUtf8().constData())
        << QString(rule) << QString(value) << QString(expected);
}

} // namespace

// Qt Test calls a slot ending in _data first, then the slot of the same name once for each row it
// made. Slots without such a partner run once. A new private slot becomes a test by being declared
// here.
class ReadingRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows set the rule families against each other on the same input. For 12.5, integer fails
    // while lenientInteger gives none; for a list with a bad second element, list fails while
    // tolerantList keeps what came before it, so ids 1, 1.5, 3 give [1] and not [1,3].
    void rules_data() {
        QTest::addColumn<QString>("rule");
        // Raw JSON, so quotes matter: 12 is an integer and "12" a text. The big integers sit just
        // outside 64 signed bits: 18446744073709551615 fails as an integer, and
        // -9223372036854775809, one below the lowest, is read by number as the nearest double,
        // which ends in 808.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        // "fail" means the read throws a ReadError that names the key.
        const char* table[][3] = {
            {"integer", "12", "int:12"},
            {"integer", "absent", "none"},
            {"integer", "null", "none"},
            {"integer", "10.5", "fail"},
            {"integer", "10.0", "fail"},
            {"integer", "\"12\"", "fail"},
            {"integer", "true", "fail"},
            {"integer", "18446744073709551615", "fail"},
            {"integer", "123456789012345678901234567890", "fail"},
            {"number", "123456789012345678901234567890", "dec:123456789012345677877719597056.0"},
            {"number", "-9223372036854775809", "dec:-9223372036854775808.0"},
            {"integerOr", "absent", "int:0"},
            {"integerOr", "7", "int:7"},
            {"integerOr", "7.5", "fail"},
            {"requiredInteger", "absent", "fail"},
            {"requiredInteger", "null", "fail"},
            {"requiredInteger", "3", "int:3"},
            {"text", "\"abc\"", "text:abc"},
            {"text", "null", "none"},
            {"text", "5", "fail"},
            {"textOr", "absent", "text:dflt"},
            {"textOr", "\"\"", "text:"},
            {"textOr", "[]", "fail"},
            {"requiredText", "null", "fail"},
            {"requiredText", "\"x\"", "text:x"},
            {"boolean", "true", "bool:true"},
            {"boolean", "absent", "none"},
            {"boolean", "1", "fail"},
            {"boolean", "\"true\"", "fail"},
            {"booleanOr", "absent", "bool:false"},
            {"number", "2", "int:2"},
            {"number", "2.0", "dec:2.0"},
            {"number", "absent", "none"},
            {"number", "\"2\"", "fail"},
            {"numberOr", "null", "int:0"},
            {"requiredNumber", "absent", "fail"},
            {"requiredNumber", "100", "int:100"},
            {"requiredNumber", "\"100\"", "fail"},
            {"decimal", "30.05", "dec:30.05"},
            {"decimal", "30.0", "dec:30.0"},
            {"decimal", "30", "fail"},
            {"decimal", "\"30.5\"", "fail"},
            {"decimal", "null", "none"},
            {"flag", "1", "bool:true"},
            {"flag", "1.0", "bool:true"},
            {"flag", "true", "bool:false"},
            {"flag", "\"1\"", "bool:false"},
            {"flag", "2", "bool:false"},
            {"flag", "absent", "bool:false"},
            {"textForm", "\"A-7\"", "text:A-7"},
            {"textForm", "14", "text:14"},
            {"textForm", "14.0", "text:14.0"},
            {"textForm", "absent", "text:null"},
            {"textForm", "null", "text:null"},
            {"lenientDecimal", "\"150.50\"", "dec:150.5"},
            {"lenientDecimal", "14", "dec:14.0"},
            {"lenientDecimal", "\"abc\"", "none"},
            {"lenientDecimal", "absent", "none"},
            {"lenientDecimal", "\"NaN\"", "none"},
            {"lenientDecimal", "\"0x1A\"", "none"},
            {"lenientDecimal", "\" 2.5 \"", "dec:2.5"},
            {"lenientDecimal", "true", "none"},
            {"strictDecimal", "\"150.50\"", "dec:150.5"},
            {"strictDecimal", "absent", "fail"},
            {"strictDecimal", "\"\"", "fail"},
            {"lenientInteger", "\"2\"", "int:2"},
            {"lenientInteger", "3", "int:3"},
            {"lenientInteger", "12.5", "none"},
            {"lenientInteger", "2.0", "none"},
            {"lenientInteger", "\"x\"", "none"},
            {"lenientInteger", "absent", "none"},
            {"strictNumber", "\"2\"", "int:2"},
            {"strictNumber", "\"2.5\"", "dec:2.5"},
            {"strictNumber", "12.0", "dec:12.0"},
            {"strictNumber", "absent", "fail"},
            {"strictNumber", "\"abc\"", "fail"},
            {"strictNumberOrZero", "absent", "int:0"},
            {"strictNumberOrZero", "\"7.5\"", "dec:7.5"},
            {"strictNumberOrZero", "\"seven\"", "fail"},
            {"quantityText", "\"2.5\"", "dec:2.5"},
            {"quantityText", "absent", "dec:0.0"},
            {"quantityText", "2.5", "fail"},
            {"quantityText", "\"two\"", "fail"},
            {"nullOnly", "absent", "ok"},
            {"nullOnly", "null", "ok"},
            {"nullOnly", "\"token\"", "fail"},
            {"nullOnly", "0", "fail"},
            {"dateTime", "\"2024-05-01T14:05:00Z\"", "date:2024-05-01T14:05:00.000Z"},
            {"dateTime", "\"2024-05-01T16:05:00+02:00\"", "date:2024-05-01T14:05:00.000Z"},
            {"dateTime", "\"2024-05-01T14:05:00.123456Z\"", "date:2024-05-01T14:05:00.123Z"},
            {"dateTime", "\"2025-01-31 10:00:00\"", "date:2025-01-31T10:00:00.000"},
            {"dateTime", "\"2025-03-07\"", "date:2025-03-07T00:00:00.000"},
            {"dateTime", "\"20250131T100000\"", "date:2025-01-31T10:00:00.000"},
            {"dateTime", "\"+2025-01-31T10:00:00,5\"", "date:2025-01-31T10:00:00.500"},
            {"dateTime", "\"2025-01-31T10:00:00.04\"", "date:2025-01-31T10:00:00.040"},
            {"dateTime", "\"2024-05-01 16:05+0200\"", "date:2024-05-01T14:05:00.000Z"},
            {"dateTime", "\"2024-05-01T14:05:00.123456 z\"", "date:2024-05-01T14:05:00.123Z"},
            {"dateTime", "\"2025-03-07\\n\"", "date:2025-03-07T00:00:00.000"},
            {"dateTime", "\"2024-05-01T14:05:\"", "none"},
            {"dateTime", "\"2024-05-01T14:05:00+02:\"", "none"},
            {"dateTime", "\"2024-05-01T14:05:00Z \"", "none"},
            {"dateTime", "\"10:00:00\"", "none"},
            {"dateTime", "\"2025-02-30\"", "none"},
            {"dateTime", "\"\"", "none"},
            {"dateTime", "absent", "none"},
            {"dateTime", "20250101", "fail"},
            {"requiredDateTime", "absent", "date:1970-01-01T00:00:00.000Z"},
            {"requiredDateTime", "\"yesterday\"", "fail"},
            {"requiredDateTime", "5", "fail"},
            {"raw", "absent", "null"},
            {"raw", "12.0", "12.0"},
            {"raw", "{\"a\":1}", "{\"a\":1}"},
            {"raw", "[1,-2.5,\"a\",[3,[]],{\"b\":[4,{}]},null,true,false,18446744073709551615,7]",
             "[1,-2.5,\"a\",[3,[]],{\"b\":[4,{}]},null,true,false,18446744073709551615,7]"},
            {"arrayOrEmpty", "absent", "0"},
            {"arrayOrEmpty", "[1,\"a\",null]", "3"},
            {"arrayOrEmpty", "{}", "fail"},
            {"objectsOrEmpty", "[{\"a\":1},{}]", "2"},
            {"objectsOrEmpty", "[{\"a\":1},5]", "0"},
            {"objectsOrEmpty", "\"text\"", "0"},
            {"list", "absent", "none"},
            {"list", "[]", "[]"},
            {"list", "[{\"id\":1},{\"id\":2}]", "[1,2]"},
            {"list", "[{\"id\":1},{\"id\":\"2\"}]", "fail"},
            {"list", "[{\"id\":1},3]", "fail"},
            {"list", "{\"id\":1}", "fail"},
            {"listOrEmpty", "null", "[]"},
            {"requiredList", "absent", "fail"},
            {"requiredList", "[{\"id\":4}]", "[4]"},
            {"tolerantList", "absent", "none"},
            {"tolerantList", "[{\"id\":1},{\"id\":1.5},{\"id\":3}]", "[1]"},
            {"tolerantList", "[{\"id\":1},\"x\",{\"id\":3}]", "[1]"},
            {"tolerantList", "{\"id\":1}", "[]"},
            {"record", "{\"id\":9}", "9"},
            {"record", "null", "none"},
            {"record", "[]", "fail"},
            {"record", "{\"id\":\"9\"}", "fail"},
            {"tolerantRecord", "[]", "none"},
            {"tolerantRecord", "{\"id\":\"9\"}", "none"},
            {"tolerantRecord", "{\"id\":9}", "9"},
        };
        for (const auto& row : table)
            addRow(row[0], row[1], row[2]);
    }
    // The member function hides the table of the same name, hence the leading :: wherever the
    // table is meant.
    void rules() {
        QFETCH(QString, rule);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        // The value 12 gives {"v":12}, and null gives {"v":null}, a key that is present. Only the
        // word absent, which is not JSON, leaves the key out.
        const std::string text = value == "absent" ? "{}" : "{\"v\":" + value.toStdString() + "}";
        const reading::Document object = pos::test::parsed(text);
        const auto found = ::rules().find(rule);
        // A misspelt rule in a row is reported by name here instead of going through the end
        // iterator below.
        QVERIFY2(found != ::rules().end(), qPrintable(rule));
        QString actual;
        try {
            actual = found->second(Fields(object));
        } catch (const ReadError& error) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. Equality would be too strict: a bad list element is reported under a longer
            // path such as "v[1].id".
            QVERIFY2(error.key().rfind("v", 0) == 0, error.what());
            actual = QStringLiteral("fail");
        }
        // One comparison serves both outcomes: a read that should have thrown shows up as, say,
        // "int:12" against "fail".
        QCOMPARE(actual, expected);
    }

    // Where one parser may answer otherwise than another, the reader keeps one answer: a key
    // that repeats holds its last value, a byte-order mark is skipped, and a text that is not
    // valid UTF-8, or a decimal beyond a double's range, is no JSON at all.
    void decodedBodies_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("expected");
        // A reader that keeps the first of two equal keys would give int:1.
        QTest::newRow("repeated key") << QByteArray(R"({"v":1,"v":2})") << "integer"
                                      << "int:2";
        // The last value counts even when it is null: the earlier 1 must not come back in its
        // place.
        QTest::newRow("repeated key ending in null")
            << QByteArray(R"({"v":1,"v":null})") << "integer"
            << "none";
        // Another key stands between the two, and the value changes from integer to string, so
        // neither nearness nor kind may decide which one counts.
        QTest::newRow("repeated key, raw") << QByteArray(R"({"v":1,"w":0,"v":"x"})") << "raw"
                                           << R"("x")";
        // The mark is the three bytes EF BB BF ahead of the opening brace.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF{\"v\":1}") << "integer"
                                         << "int:1";
        // The byte FF occurs in no valid UTF-8 text, so the whole body is refused, not just this
        // string.
        QTest::newRow("invalid UTF-8") << QByteArray("{\"v\":\"\xff\"}") << "text"
                                       << "not JSON";
        // The largest double is about 1.8e308, so 1e400 has no finite value to hold.
        QTest::newRow("decimal beyond a double") << QByteArray(R"({"v":1e400})") << "number"
                                                 << "not JSON";
        // The oversized integer belongs to a key that no rule asks for. Unlike the decimal above,
        // it must not make the body undecodable, and the list beside it still reads.
        QTest::newRow("integer beyond 64 bits in a list")
            << QByteArray(R"({"v":[{"id":1},{"id":2}],"n":99999999999999999999})") << "list"
            << "[1,2]";
        // Megabytes of text and of values, which a long reply's decoding lays out otherwise.
        QByteArray longBody = "{\"pad\":\"" + QByteArray(3 << 20, 'x') + "\",\"v\":[0";
        // The array opens with a 0 and gains 300000 ones, hence 300001 elements. They follow a
        // text of 3 << 20, or 3145728, bytes.
        for (int i = 0; i < 300000; ++i)
            longBody += ",1";
        QTest::newRow("long body") << longBody + "]}"
                                   << "arrayOrEmpty"
                                   << "300001";
    }
    // Calls the parser directly, since here a refusal to decode is one of the expected results.
    void decodedBodies() {
        QFETCH(QByteArray, body);
        QFETCH(QString, rule);
        QFETCH(QString, expected);
        // The length is passed explicitly, so the body is taken by its byte count and not up to a
        // terminator.
        const auto document =
            reading::Document::parse(std::string_view(body.constData(), size_t(body.size())));
        QCOMPARE(document ? ::rules().at(rule)(Fields(*document)) : QStringLiteral("not JSON"),
                 expected);
    }

    // Objects read one after another by the same reader, each with keys of its own, whatever
    // keys and order the ones before it came with.
    void changingKeysReadAsThemselves_data() {
        // Each row's first object sets a pattern of keys that later ones keep or break; an
        // expected string holds a, b and c of one object.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("same keys") << QByteArray(R"([{"a":1,"b":2,"c":3},{"a":4,"b":5,"c":6}])")
                                   << QStringList{"1 2 3", "4 5 6"};
        // The second object has "x" where "b" was. A reader going by position would give 5 for b
        // instead of "-", and the third object checks that b is found again.
        QTest::newRow("another middle key")
            << QByteArray(R"([{"a":1,"b":2,"c":3},{"a":4,"x":5,"c":6},{"a":7,"b":8,"c":9}])")
            << QStringList{"1 2 3", "4 - 6", "7 8 9"};
        // The replacing keys are "bb", which begins like "b", and the empty key: comparing only a
        // prefix or only the length would mistake one for the other.
        QTest::newRow("a longer key, then a shorter one, where a key came")
            << QByteArray(
                   R"([{"a":1,"b":2,"c":3},{"a":4,"bb":5,"c":6},{"a":7,"b":8,"c":9},{"a":0,"":1,"c":2}])")
            << QStringList{"1 2 3", "4 - 6", "7 8 9", "0 - 2"};
        // The second object still has three members, but two are "a": the later 5 counts and b is
        // absent. In the third the repeat is at the end, so b is 9 and c is absent.
        QTest::newRow("a key repeated where it came once")
            << QByteArray(R"([{"a":1,"b":2,"c":3},{"a":4,"a":5,"c":6},{"a":7,"b":8,"b":9}])")
            << QStringList{"1 2 3", "5 - 6", "7 9 -"};
        QTest::newRow("keys in another order")
            << QByteArray(R"([{"a":1,"b":2,"c":3},{"c":4,"b":5,"a":6},{"b":7,"a":8}])")
            << QStringList{"1 2 3", "6 5 4", "8 7 -"};
        // An empty object comes before and after a filled one, so nothing may be carried over into
        // it.
        QTest::newRow("no keys, then some")
            << QByteArray(R"([{},{"b":1},{}])") << QStringList{"- - -", "- 1 -", "- - -"};
    }
    // All objects of a row are read by one replies::list call, because a separate reply for each
    // would not show one object's keys affecting the next.
    void changingKeysReadAsThemselves() {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, expected);
        pos::ApiReply reply;
        reply.data = pos::test::parsed(body);
        QStringList actual;
        for (const ThreeKeys& record : replies::list<ThreeKeys>(reply))
            actual << record.shown;
        QCOMPARE(actual, expected);
    }

    // Nested objects of as many keys, the same first and last ones, and the key each reads at
    // one place or another, more levels of them than any thread keeps the keys of; read twice:
    // every level reads its own value.
    void nestedObjectsOfLikeKeys() {
        nlohmann::json chain = nlohmann::json::object();
        // Built from the inside out: level 0 is the innermost object and level 149 the outermost.
        for (int level = 0; level < 150; ++level) {
            // "k" second, third or fourth of the keys in their order.
            const std::string n = std::to_string(level);
            // nlohmann::json sorts an object's keys, so these names decide where "k" lands. With b
            // and c before it, it is fourth; with b and m, third; with m and o, second.
            const std::array<std::array<std::string, 2>, 3> own{
                {{"b" + n, "c" + n}, {"b" + n, "m" + n}, {"m" + n, "o" + n}}};
            // "a" sorts first and "z" last at every level, so the objects look alike at both ends
            // and differ only in between.
            nlohmann::json outer = {{"a", 0}, {"k", level}, {"z", 0}};
            for (const std::string& key : own[std::size_t(level % 3)])
                outer[key] = -1;
            // The innermost object gets no "next", which is what ends the recursion in
            // Link::fromJson.
            if (level > 0)
                outer["next"] = std::move(chain);
            chain = std::move(outer);
        }
        const reading::Document document = pos::test::readable(chain);
        // The second round starts after all 150 objects have been read once, so anything kept from
        // the first must still give right answers.
        for (int round = 0; round < 2; ++round) {
            const std::vector<qint64> ids = Link::fromJson(document).ids;
            QCOMPARE(ids.size(), 150u);
            // The ids run from the outermost link inwards, so index 0 holds level 149 and index
            // 149 holds level 0.
            for (std::size_t i = 0; i < ids.size(); ++i)
                QCOMPARE(ids[i], qint64(149 - i));
        }
    }

    // Values of every kind and length between keys: each member is found past all of them and
    // reads as it came.
    void membersOfEveryKind() {
        // The literals join into one object. "z" stands last, so finding it means stepping over
        // every other value, nested arrays and objects included.
        const char* body = R"({"f":false,"t":true,"n":null,"u":18446744073709551615,"i":-5,)"
                           R"("d":2.5,"s":"x","a":[1,[2,{"k":3}]],"o":{"p":{},"q":[]},"e":{},)"
                           R"("z":7})";
        const reading::Document document = pos::test::parsed(body);
        const Fields fields(document);
        // nlohmann's own parser gives the reference. Reading a missing key from a const json is
        // undefined, so every key listed in the loop must be in the body.
        const nlohmann::json expected = nlohmann::json::parse(body);
        for (const char* key : {"f", "t", "n", "u", "i", "d", "s", "a", "o", "e", "z"})
            QVERIFY2(fields.raw(key) == expected[key], key);
        QCOMPARE(fields.boolean("f"), std::optional(false));
        QCOMPARE(fields.boolean("t"), std::optional(true));
        QCOMPARE(fields.integer("z"), std::optional<qint64>(7));
    }

    // The second element has a text for its id. Its position, counted from zero, and the inner key
    // are both added to the outer key, giving v[1].id.
    void errorsNameTheNestedPath() {
        const auto object = pos::test::parsed(R"({"v":[{"id":1},{"id":"2"}]})");
        try {
            (void)Fields(object).list<Element>("v");
            QFAIL("the list was read");
        } catch (const ReadError& error) {
            QCOMPARE(QString::fromStdString(error.key()), QStringLiteral("v[1].id"));
            QVERIFY(QString::fromUtf8(error.what()).startsWith("\"v[1].id\": expected an integer"));
        }
    }

    // A long reply list is read on several threads: the records keep the reply's order, and the
    // first element that breaks its rules names the failure, whichever thread met it first.
    void longListsKeepTheirOrder() {
        nlohmann::json array = nlohmann::json::array();
        // Each id equals its index, so a record put in the wrong place shows itself.
        for (int i = 0; i < 1000; ++i)
            array.push_back({{"id", i}});
        pos::ApiReply reply;
        reply.data = pos::test::readable(array);
        const std::vector<Element> elements = replies::list<Element>(reply);
        QCOMPARE(elements.size(), 1000u);
        for (std::size_t i = 0; i < elements.size(); ++i)
            QCOMPARE(elements[i].id, qint64(i));

        // Three elements are broken, far apart and not in ascending order here. The expected
        // failure is the one with the lowest index, 130, not the first to be written or the first
        // to be met.
        array[900]["id"] = "x";
        array[130]["id"] = "y";
        array[999]["id"] = "z";
        // The document is made again, as the reply was filled before these changes.
        reply.data = pos::test::readable(array);
        try {
            (void)replies::list<Element>(reply);
            QFAIL("the list was read");
        } catch (const ReadError& error) {
            // The reply is itself the array, so the path starts with the index and has no key in
            // front.
            QCOMPARE(QString::fromStdString(error.key()), QStringLiteral("[130].id"));
        }
    }

    // A wrong value may be most of a reply: the message names its kind and at most a short
    // prefix, for every rule that fails on it.
    void errorsStayShort_data() {
        QTest::addColumn<QString>("rule");
        // A part the message must contain. The test also chooses the wrong value by it, so a new
        // row has to fit one of the choices made there.
        QTest::addColumn<QString>("shown");
        // The count is of the outermost array alone, which holds one element however deep it goes.
        QTest::newRow("deep array as an integer") << "integer"
                                                  << "an array of 1";
        QTest::newRow("wide object as a string") << "text"
                                                 << "an object of 2000 keys";
        QTest::newRow("long text as an integer") << "integer"
                                                 << "string \"ععععع";
        QTest::newRow("deep array as a decimal text") << "strictDecimal"
                                                      << "an array of 1";
    }
    void errorsStayShort() {
        QFETCH(QString, rule);
        QFETCH(QString, shown);
        // As deep as the decoder goes, far deeper than a reply may come.
        nlohmann::json deep = 1;
        // Each turn wraps the value in one more array, giving the number 1 inside 1000 of them.
        // Moving it avoids copying the whole nest again at every level.
        for (int level = 0; level < 1000; ++level) {
            nlohmann::json outer = nlohmann::json::array();
            outer.push_back(std::move(deep));
            deep = std::move(outer);
        }
        // 2000 keys with 100 letters each make over 200000 bytes, so a message quoting the value
        // would far exceed the limit.
        nlohmann::json wide = nlohmann::json::object();
        for (int key = 0; key < 2000; ++key)
            wide[std::to_string(key)] = std::string(100, 'y');
        nlohmann::json object = nlohmann::json::object();
        // The row's expected words choose the value: "keys" the wide object, an Arabic letter the
        // long text, anything else the deep array.
        if (shown.contains("keys"))
            object["v"] = std::move(wide);
        else if (shown.contains("ع"))
            object["v"] = arabicText(50000);
        else
            object["v"] = std::move(deep);
        try {
            const reading::Document document = pos::test::readable(object);
            (void)::rules().at(rule)(Fields(document));
            QFAIL("the value was read");
        } catch (const ReadError& error) {
            const QString message = QString::fromUtf8(error.what());
            // The size counts UTF-16 units, not bytes, so Arabic letters weigh one each. The
            // report itself is cut to 200, as the message may be huge when this fails.
            QVERIFY2(message.size() < 120, qPrintable(message.left(200)));
            QVERIFY2(message.contains(shown), qPrintable(message));
        }
    }

    // Texts that repeat are shared between records: however many distinct texts come, in
    // whatever order and on whichever threads, each record holds its own text exactly, a
    // change to one record's copy reaches no other, and absent stays apart from empty.
    void repeatedTextsReadAsThemselves() {
        nlohmann::json array = nlohmann::json::array();
        std::vector<std::string> expected;
        // 0 gives an empty text, 7 gives seven Arabic letters and 5 gives "aaaaa". Names wrap at
        // 1200, so elements 1 and 1201 are both "name 1", which is also how "name 11" from element
        // 11 begins.
        for (int i = 0; i < 3000; ++i) {
            // Short and long, Arabic and Latin, empty, one that only a longer one starts with.
            std::string text = i % 7 == 0   ? arabicText(i % 40)
                               : i % 5 == 0 ? std::string(std::size_t(i % 60), 'a')
                                            : "name " + std::to_string(i % 1200);
            expected.push_back(text);
            array.push_back({{"name", text}});
        }
        // One null at the end: it must read as no name, while the empty texts before it read as
        // names of length zero.
        array.push_back({{"name", nullptr}});
        pos::ApiReply reply;
        reply.data = pos::test::readable(array);
        // The second round reads the same texts after the first has seen them all, and after one
        // of its records was changed.
        for (int round = 0; round < 2; ++round) {
            std::vector<Named> records = replies::list<Named>(reply);
            QCOMPARE(records.size(), expected.size() + 1);
            for (std::size_t i = 0; i < expected.size(); ++i)
                QCOMPARE(records[i].name, std::optional(QString::fromStdString(expected[i])));
            QCOMPARE(records.back().name, std::nullopt);
            // Element 1 holds "name 1", the same text as element 1201. Appending must detach this
            // copy, so the fresh read below still gives "name 1" without the mark.
            records[1].name->append(QStringLiteral("!"));
            QCOMPARE(replies::list<Named>(reply)[1].name,
                     std::optional(QString::fromStdString(expected[1])));
        }
    }

    // A field whose texts do not repeat (a name of each product) is not looked up for a while,
    // and shares its texts again once they repeat: the records then hold one text between them.
    void textsSharedAgainAfterARunOfUniqueOnes() {
        // The first thousand names are all different and the next thousand all the same, so the
        // reader passes from one kind of run to the other within one document.
        nlohmann::json array = nlohmann::json::array();
        for (int i = 0; i < 1000; ++i)
            array.push_back({{"name", "product " + std::to_string(i)}});
        for (int i = 0; i < 1000; ++i)
            array.push_back({{"name", "كرتونة"}});
        const reading::Document document = pos::test::readable(array);
        // Read in a plain loop instead of through replies::list, so all records come from this one
        // thread, in order.
        std::vector<Named> records;
        for (const reading::Value element : document.root())
            records.push_back(Named::fromJson(element));
        QCOMPARE(records[999].name, std::optional(QStringLiteral("product 999")));
        QCOMPARE(records.back().name, std::optional(QString::fromUtf8("كرتونة")));
        // Compares addresses, not letters: equal pointers mean both strings use one buffer.
        // constData() is needed because data() on a non-const string would detach it and give each
        // its own.
        QCOMPARE(records[records.size() - 2].name->constData(), records.back().name->constData());
    }

    // Local stamps read as Qt has a local date and time, in zones that change their offset at
    // 02:00 and at midnight, on days that do and days that do not, after a stamp of another day,
    // of the same day, and of the same day in another zone. A time that comes twice as the
    // clocks go back may be either instant (the C library's own choice between them depends on
    // what it converted before), as long as it is that local time.
    void localStampsReadAsTheZoneHasThem_data() {
        // The row order matters. Each zone ends on 2024-05-01 and starts on it too, so the first
        // Cairo row follows a Berlin stamp of the same day; sorting the rows would lose that.
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("comesTwice");
        // Berlin goes back from 03:00 to 02:00 and Cairo from midnight to 23:00, so each has its
        // own doubled time. The other zone's doubled time is an ordinary one here. A zone added to
        // the loop needs an entry, or at() throws.
        const std::map<std::string, std::vector<const char*>> twice{
            {"Europe/Berlin", {"2024-10-27 02:30:00"}}, {"Africa/Cairo", {"2024-10-31 23:30:00"}}};
        for (const char* zone : {"Europe/Berlin", "Africa/Cairo"}) {
            // Some of these times do not exist in one of the zones: 02:30 on 31 March is skipped
            // in Berlin, and 00:30 on 26 April in Cairo.
            for (const char* text :
                 {"2024-05-01 14:05:00", "2024-05-01 23:59:59.999", "2024-05-02 00:00:00",
                  "2024-03-31 01:59:59", "2024-03-31 02:30:00", "2024-03-31 03:00:00",
                  "2024-10-27 02:30:00", "2024-10-27 03:30:00", "2024-04-25 23:59:00",
                  "2024-04-26 00:30:00", "2024-04-26 01:30:00", "2024-10-31 23:30:00",
                  "2024-11-01 00:30:00", "2024-05-01 09:00:00"}) {
                const auto& ambiguous = twice.at(zone);
                QTest::newRow((std::string(zone) + " " + text).c_str())
                    << QByteArray(zone) << QString::fromLatin1(text)
                    << (std::find_if(ambiguous.begin(), ambiguous.end(), [text](const char* t) {
                            // With a string_view on one side the letters are compared; two plain
                            // pointers would compare by address.
                            return std::string_view(t) == text;
                        }) != ambiguous.end());
            }
        }
    }
    void localStampsReadAsTheZoneHasThem() {
        QFETCH(QByteArray, zone);
        QFETCH(QString, text);
        QFETCH(bool, comesTwice);
        // Must come before any local QDateTime is made, since both the expected value and the one
        // read depend on the zone. It needs a name: an unnamed object would be destroyed at once
        // and the zone put back.
        const ZoneForTheTest inZone(zone);
        // The first ten characters are the date, and the time starts at index 11, past the
        // separator. The format with milliseconds is needed for 23:59:59.999.
        const QDateTime expected(QDate::fromString(text.left(10), Qt::ISODate),
                                 QTime::fromString(text.mid(11), Qt::ISODateWithMs), Qt::LocalTime);
        // The second round reads a stamp right after the very same one.
        for (int round = 0; round < 2; ++round) {
            const std::optional<QDateTime> read = reading::parseIsoDateTime(text);
            QVERIFY(read);
            // For a skipped time the test asks only for the same verdict and the same date and
            // time as Qt gives, whatever that verdict is.
            QCOMPARE(read->isValid(), expected.isValid());
            QCOMPARE(read->timeSpec(), Qt::LocalTime);
            QCOMPARE(read->date(), expected.date());
            QCOMPARE(read->time(), expected.time());
            if (comesTwice) {
                // Goes from the instant back to local time. Berlin's 02:30 may be 00:30 or 01:30
                // UTC, and both turn back into 02:30.
                const QDateTime instant =
                    QDateTime::fromMSecsSinceEpoch(read->toMSecsSinceEpoch(), Qt::LocalTime);
                QCOMPARE(instant.time(), expected.time());
            } else {
                // With one possible instant, it must match to the millisecond, and so must the
                // offset from UTC.
                QCOMPARE(read->toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
                QCOMPARE(read->offsetFromUtc(), expected.offsetFromUtc());
            }
        }
    }

    // A decimal's text form is its own whatever decimals came before it: many of them, some
    // again, zero apart from minus zero, each one after one that took its place.
    void decimalTextFormsReadAsThemselves() {
        nlohmann::json array = nlohmann::json::array();
        // 0.0 and -0.0 are equal under ==, so a lookup by plain equality would give one the
        // other's text. 0.1 + 0.2 is not exactly 0.3 and needs all its digits.
        std::vector<double> decimals{0.0, -0.0, 14.0, 2.4, 0.1 + 0.2};
        // Every third value is 2.4 again; between them come 1.75 for 1, 3.0 for 2, 5.5 for 4 and
        // so on, so a repeated value keeps returning after new ones.
        for (int i = 0; i < 500; ++i)
            decimals.push_back(i % 3 == 0 ? 2.4 : i * 1.25 + 0.5);
        for (const double decimal : decimals)
            array.push_back({{"a", decimal}});
        pos::ApiReply reply;
        reply.data = pos::test::readable(array);
        const std::vector<ThreeKeys> records = replies::list<ThreeKeys>(reply);
        QCOMPARE(records.size(), decimals.size());
        // The objects have only "a", so b and c add " - -" after the decimal's own text.
        for (std::size_t i = 0; i < decimals.size(); ++i)
            QCOMPARE(records[i].shown, pos::decimalText(decimals[i]) + QStringLiteral(" - -"));
    }

    // A decimal read from a text is that text's whatever texts came before it: many of them,
    // some again, ones that differ from another in one byte, blanks around one, longer ones, and
    // texts that are no decimal.
    void decimalTextsReadAsThemselves() {
        // "150.50" and "150.5" have the same value but different lengths, "150.51" differs from
        // the first in its last byte, and " 2.5 " is "2.5" with blanks. "abc" must stay none among
        // texts that do read.
        std::vector<std::string> texts{"150.50", "150.5", "150.51", " 2.5 ", "2.5",
                                       "abc",    "1e3",   "-0.0",   "+7",    "12345678901234.5"};
        // Every fourth text is "150.50" again; the others, such as "3.25" for 1 and "150.25" for
        // 50, are new.
        for (int i = 0; i < 600; ++i)
            texts.push_back(i % 4 == 0 ? "150.50" : std::to_string(i * 3) + ".25");
        nlohmann::json array = nlohmann::json::array();
        for (const std::string& text : texts)
            array.push_back({{"v", text}});
        const reading::Document document = pos::test::readable(array);
        for (int round = 0; round < 2; ++round) {
            // Counts along with the elements, which were added in the order of the texts, so each
            // is compared with the text it was made from.
            std::size_t i = 0;
            for (const reading::Value element : document.root()) {
                // The reference is the parser called on the text alone. Comparing the shown forms
                // keeps minus zero apart from zero, which == on doubles would not.
                const QString expected = shown(reading::parseDecimal(texts[i++]));
                QCOMPARE(shown(Fields(element).lenientDecimal("v")), expected);
            }
        }
    }

    // The error comes from making the Fields, before any key is asked for, so an empty array is
    // refused just as a text is.
    void notAnObjectFails() {
        const reading::Document array = pos::test::parsed("[]");
        const reading::Document text = pos::test::parsed(R"("text")");
        // The braces matter: with parentheses the statement would declare a variable called array
        // instead of making a Fields from the document.
        QVERIFY_THROWS_EXCEPTION(ReadError, Fields{array});
        QVERIFY_THROWS_EXCEPTION(ReadError, Fields{text});
    }
};

// The moc include after this is needed because a Q_OBJECT class defined in a source file has its
// generated code compiled along with it.
POS_TEST(ReadingRulesTest)
#include "reading_rules_test.moc"
