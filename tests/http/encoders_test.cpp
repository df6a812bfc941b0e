#include "http/multipart_parts.h"
#include "platform/core/date_time_text.h"
#include "platform/core/http/form_fields.h"
#include "platform/core/http/json_body.h"
#include "platform/core/http/multipart_form.h"
#include "platform/core/http/query_string.h"
#include "support/core/test_registry.h"

#include <QTest>
#include <nlohmann/json.hpp>

using nlohmann::ordered_json;
using pos::http::FormField;

namespace {

// Fixtures are JSON text so that 2 and 2.0 stay apart.
ordered_json parse(const QByteArray& text) {
    return ordered_json::parse(text.toStdString());
}

// "name=value" lines; a name alone is a field without value.
QStringList describe(const std::vector<FormField>& fields) {
    QStringList out;
    for (const auto& f : fields)
        out << (f.value ? f.name + QLatin1Char('=') + *f.value : f.name);
    return out;
}

} // namespace

class EncodersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void queryString_data() {
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("null is a bare key")
            << QByteArray(R"({"status":null,"type":"pos"})") << QByteArray("status&type=pos");
        QTest::newRow("list repeats its key")
            << QByteArray(R"({"statuses[]":["pending","confirmed"]})")
            << QByteArray("statuses%5B%5D=pending&statuses%5B%5D=confirmed");
        QTest::newRow("empty list writes nothing")
            << QByteArray(R"({"a":1,"types[]":[],"b":2})") << QByteArray("a=1&b=2");
        QTest::newRow("scalars") << QByteArray(R"({"i":7,"d":2.0,"f":0.5,"t":true,"n":-3})")
                                 << QByteArray("i=7&d=2.0&f=0.5&t=true&n=-3");
        QTest::newRow("reserved and plus") << QByteArray("{\"q\":\"a+b c&d=e/f?#%\"}")
                                           << QByteArray("q=a%2Bb%20c%26d%3De%2Ff%3F%23%25");
        QTest::newRow("arabic") << QByteArray(R"({"name":"أحمد"})")
                                << QByteArray("name=%D8%A3%D8%AD%D9%85%D8%AF");
        QTest::newRow("empty text keeps =") << QByteArray(R"({"ref":""})") << QByteArray("ref=");
        QTest::newRow("map order kept") << QByteArray(R"({"z":1,"a":2})") << QByteArray("z=1&a=2");
        QTest::newRow("null params") << QByteArray("null") << QByteArray();
    }
    void queryString() {
        QFETCH(QByteArray, params);
        QFETCH(QByteArray, query);
        QCOMPARE(pos::http::queryString(parse(params)), query);
    }

    void formFields_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("null is an empty field")
            << QByteArray(R"({"a":null,"b":"x"})") << QStringList{"a", "b=x"};
        QTest::newRow("nested map")
            << QByteArray(R"({"calculations":{"total":10.5,"tax":2.0}})")
            << QStringList{"calculations[total]=10.5", "calculations[tax]=2.0"};
        QTest::newRow("indexed maps and lists")
            << QByteArray(R"({"cart":[{"food_id":3,"add_ons":[{"id":1,"qty":1},{"id":2,"qty":4}],)"
                          R"("add_on_ids":[1,2]}]})")
            << QStringList{"cart[0][food_id]=3",         "cart[0][add_ons][0][id]=1",
                           "cart[0][add_ons][0][qty]=1", "cart[0][add_ons][1][id]=2",
                           "cart[0][add_ons][1][qty]=4", "cart[0][add_on_ids]=1",
                           "cart[0][add_on_ids]=2"};
        QTest::newRow("capitalised details")
            << QByteArray(R"({"Details":[{"QTY":2.5}]})") << QStringList{"Details[0][QTY]=2.5"};
        QTest::newRow("scalar list repeats the parent")
            << QByteArray(R"({"orders[]":[4,5]})") << QStringList{"orders[]=4", "orders[]=5"};
        QTest::newRow("empty list and map give nothing")
            << QByteArray(R"({"a":[],"b":{},"c":[[]],"d":1})") << QStringList{"d=1"};
        QTest::newRow("list of lists")
            << QByteArray(R"({"m":[[1,2]]})") << QStringList{"m[0]=1", "m[0]=2"};
        QTest::newRow("booleans and decimals")
            << QByteArray(R"({"t":false,"x":2.0,"y":1e-7,"z":123456789012})")
            << QStringList{"t=false", "x=2.0", "y=0.0000001", "z=123456789012"};
    }
    void formFields() {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, fields);
        QCOMPARE(describe(pos::http::formFields(parse(body))), fields);
    }

    void formFieldsRefuseANonMap() {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, pos::http::formFields(parse("[1]")));
    }

    void multipartFormReadsBackInOrder() {
        const auto form = pos::http::multipartForm(ordered_json{{"email", "a+b@x.example"},
                                                                {"password", "p\"w\r\n"},
                                                                {"note", nullptr},
                                                                {"name", "علي"}},
                                                   "BOUNDARY");
        QCOMPARE(form.contentType, QByteArray("multipart/form-data; boundary=BOUNDARY"));
        QVERIFY(form.body.startsWith("--BOUNDARY\r\nContent-Disposition: form-data; "
                                     "name=\"email\"\r\n\r\na+b@x.example\r\n"));
        QVERIFY(form.body.endsWith("\r\n--BOUNDARY--\r\n"));
        const std::vector<pos::http::FormPart> expected{{"email", "a+b@x.example"},
                                                        {"password", "p\"w\r\n"},
                                                        {"note", ""},
                                                        {"name", QStringLiteral("علي")}};
        QCOMPARE(pos::http::multipartParts(form.contentType, form.body), expected);
        // A random boundary differs between forms.
        QVERIFY(pos::http::multipartForm(parse("{}")).contentType !=
                pos::http::multipartForm(parse("{}")).contentType);
    }

    // A number the user typed goes out as plain digits in every writer, never with an exponent.
    void decimalsAsPlainDigits_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("twenty digits") << 1e20 << "100000000000000000000.0";
        QTest::newRow("beyond 1e21") << 12e21 << "12000000000000000000000.0";
        QTest::newRow("tenth") << 0.1 << "0.1";
        QTest::newRow("fraction of a large amount") << 1234567.125 << "1234567.125";
        QTest::newRow("negative whole") << -3.0 << "-3.0";
        QTest::newRow("tiny") << 5e-7 << "0.0000005";
        QTest::newRow("tiny negative") << -1.5e-10 << "-0.00000000015";
    }
    void decimalsAsPlainDigits() {
        QFETCH(double, value);
        QFETCH(QString, text);
        const ordered_json params{{"v", value}};
        QCOMPARE(pos::http::queryString(params), "v=" + text.toLatin1());
        QCOMPARE(describe(pos::http::formFields(params)), QStringList{"v=" + text});
        QCOMPARE(pos::http::jsonBody(ordered_json{{"v", value}, {"l", {value}}}),
                 R"({"v":)" + text.toLatin1() + R"(,"l":[)" + text.toLatin1() + "]}");
    }

    void jsonBodyKeepsOrderAndDecimals() {
        QCOMPARE(pos::http::jsonBody(parse(R"({"z":2.0,"a":[1,30.0],"m":null,"t":"ع"})")),
                 QByteArray(R"({"z":2.0,"a":[1,30.0],"m":null,"t":"ع"})"));
        const QByteArray escaped(
            "{\"q\\\"k\":\"a\\\"b\\n\",\"e\":{},\"l\":[],\"b\":true,\"u\":-7}");
        QCOMPARE(pos::http::jsonBody(parse(escaped)), escaped);
    }

    void dateTimeText_data() {
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<int>("micro");
        QTest::addColumn<QString>("text");
        const QDateTime t(QDate(2024, 1, 5), QTime(13, 4, 5));
        QTest::newRow("whole second") << t << 0 << "2024-01-05 13:04:05.000";
        QTest::newRow("milliseconds") << t.addMSecs(7) << 0 << "2024-01-05 13:04:05.007";
        QTest::newRow("microseconds") << t.addMSecs(120) << 45 << "2024-01-05 13:04:05.120045";
        QTest::newRow("midnight") << QDateTime(QDate(2023, 12, 31), QTime(0, 0)) << 0
                                  << "2023-12-31 00:00:00.000";
    }
    void dateTimeText() {
        QFETCH(QDateTime, value);
        QFETCH(int, micro);
        QFETCH(QString, text);
        QCOMPARE(pos::dateTimeText(value, micro), text);
        // As a form value it travels unchanged.
        ordered_json body{{"at", text.toStdString()}};
        QCOMPARE(describe(pos::http::formFields(body)), QStringList{"at=" + text});
    }
};

POS_TEST(EncodersTest)
#include "encoders_test.moc"
