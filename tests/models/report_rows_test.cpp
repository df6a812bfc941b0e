/*
 * Checks how report rows are read from JSON and written back: which kinds of value each reader
 * takes, which key a failure names, and the exact text that toJson gives. Sample rows go through
 * fromJson, and the result is compared as one string, so key order and nulls count as much as
 * values. The refusal cases are table-driven: the data function already runs the reader and stores
 * its outcome, and the test body compares two strings. The daily sample is also the base from
 * which the weekly row is built.
 */
#include "app/models/reports/report_rows.h"
#include "fixture.h"
#include "support/core/readable_json.h"
#include "support/core/test_registry.h"

#include <QTest>
#include <nlohmann/json.hpp>

namespace {

// Amounts and counts are both strings here, as the daily reader expects. The figures agree with
// each other: 600.00 + 420.50 + 500.00 = 1520.50, and 12 + 15 + 15 = 42. Each call parses a fresh
// value, so a test may change its copy freely.
nlohmann::json dailyRow() {
    return nlohmann::json::parse(
        R"({"date":"2025-03-07","total_amount":"1520.50","total_count":"42",)"
        R"("total_delivery_amount":"600.00","total_delivery_count":"12",)"
        R"("total_take_away":"420.50","total_takeaway_count":"15","total_pos_away":"500.00",)"
        R"("total_pos_count":"15"})");
}

} // namespace

class ReportRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dailySalesRoundTrip() {
        const DailySalesModel row = DailySalesModel::fromJson(pos::test::readable(dailyRow()));
        QCOMPARE(row.totalAmount, QStringLiteral("1520.50"));
        // nlohmann::json sorts object keys by default, so the order in this text comes from toJson
        // and not from the sample. Moving a key in the model's writer breaks the comparison.
        QCOMPARE(
            fixture::text(row.toJson()),
            QStringLiteral(R"({"date":"2025-03-07","total_amount":"1520.50","total_count":"42",)"
                           R"("total_delivery_amount":"600.00","total_delivery_count":"12",)"
                           R"("total_take_away":"420.50","total_takeaway_count":"15",)"
                           R"("total_pos_away":"500.00","total_pos_count":"15"})"));
        // A null date is accepted and stays in the output as null; the key is not dropped.
        const auto undated = DailySalesModel::fromJson(
            pos::test::readable(fixture::with(dailyRow(), "/date", "null")));
        QVERIFY(fixture::text(undated.toJson()).startsWith(QStringLiteral(R"({"date":null,)")));
        // A timestamp is cut to its day on writing: 2025-03-07T14:35:00 comes back as 2025-03-07.
        const auto timed = DailySalesModel::fromJson(
            pos::test::readable(fixture::with(dailyRow(), "/date", R"("2025-03-07T14:35:00")")));
        QVERIFY(
            fixture::text(timed.toJson()).startsWith(QStringLiteral(R"({"date":"2025-03-07",)")));
    }

    void rowsBreakOnTheWrongKind_data() {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("expected");
        // Changes one key of a good daily row, so a failure can be traced to that key. The raw
        // argument is JSON text, which is why a string value carries its own quotes; the word
        // absent stands for a missing key.
        const auto daily = [](const char* path, const char* raw) {
            return fixture::outcome<DailySalesModel>(fixture::with(dailyRow(), path, raw));
        };
        const auto peak = [](const char* raw) {
            return fixture::outcome<PeakHoursModel>(fixture::with(
                nlohmann::json::parse(R"({"hour":14,"day_of_week":3,"total_orders":9})"), "/hour",
                raw));
        };
        QTest::newRow("amount as number")
            << daily("/total_amount", "1520.5") << "fail total_amount";
        // A missing amount is no error, while an amount of the wrong kind is.
        QTest::newRow("amount absent") << daily("/total_amount", "absent") << "ok";
        QTest::newRow("date as number") << daily("/date", "20250307") << "fail date";
        // The reader checks the kind of the date, not its meaning: any text passes, but the number
        // 20250307 in the row above does not.
        QTest::newRow("date not a date") << daily("/date", R"("March")") << "ok";
        QTest::newRow("hour as text") << peak(R"("14")") << "fail hour";
        // A decimal is refused even when its fraction is zero, since 14.0 parses as a
        // floating-point value and 14 as an integer.
        QTest::newRow("hour as decimal") << peak("14.0") << "fail hour";
        QTest::newRow("hour number") << peak("14") << "ok";
        // The row holds nothing but the week, so this also shows that the missing totals are not
        // reported ahead of the mistyped week.
        QTest::newRow("week as text")
            << fixture::outcome<WeeklySalesModel>(nlohmann::json::parse(R"({"week":"9"})"))
            << "fail week";
        QTest::newRow("quantity as number")
            << fixture::outcome<ConsumptionRateMonthlyModel>(
                   nlohmann::json::parse(R"({"name":"x","total_quantity":3})"))
            << "fail total_quantity";
    }
    void rowsBreakOnTheWrongKind() {
        QFETCH(QString, outcome);
        QFETCH(QString, expected);
        QCOMPARE(outcome, expected);
    }

    void periodRowsWriteTheirKeysInOrder() {
        const auto totals = dailyRow();
        // A weekly row has the daily totals without the date, plus year and week as integers, not
        // strings. The totals must come first in the output and the two period keys last.
        auto weekly = totals;
        weekly.erase("date");
        weekly["year"] = 2025;
        weekly["week"] = 10;
        const QString text =
            fixture::text(WeeklySalesModel::fromJson(pos::test::readable(weekly)).toJson());
        QVERIFY(text.startsWith(QStringLiteral(R"({"total_amount":"1520.50",)")));
        QVERIFY(text.endsWith(QStringLiteral(R"("total_pos_count":"15","year":2025,"week":10})")));
        // An empty row writes every value as null, so each colon belongs to a key: eight totals
        // and two more make 10. A value containing a colon would upset this count.
        QCOMPARE(fixture::text(MonthlySalesModel{}.toJson()).count(QLatin1Char(':')), 10);
        QVERIFY(fixture::text(YearlySalesModel{}.toJson())
                    .endsWith(QStringLiteral(R"("total_pos_count":null,"year":null})")));

        const auto consumption = nlohmann::json::parse(R"({"name":"شاورما","year":2025,)"
                                                       R"("month":3,"total_quantity":"40"})");
        QCOMPARE(
            fixture::text(
                ConsumptionRateMonthlyModel::fromJson(pos::test::readable(consumption)).toJson()),
            QStringLiteral(R"({"name":"شاورما","year":2025,"month":3,"total_quantity":"40"})"));
        // These rows are filled by position, so the order of the model's fields matters here as
        // well as the order in which toJson writes them.
        QCOMPARE(fixture::text(ConsumptionRateWeeklyModel{{}, 2025, 9, {}}.toJson()),
                 QStringLiteral(R"({"name":null,"year":2025,"week":9,"total_quantity":null})"));
        QCOMPARE(fixture::text(ConsumptionRateYearlyModel{QStringLiteral("x"), 2025, {}}.toJson()),
                 QStringLiteral(R"({"name":"x","year":2025,"total_quantity":null})"));
        // A quantity missing from the input is written back as an explicit null.
        const auto least =
            LeastSoldProductsModel::fromJson(pos::test::parsed(R"({"name":"مياه"})"));
        QCOMPARE(fixture::text(least.toJson()),
                 QStringLiteral(R"({"name":"مياه","total_quantity":null})"));
        QCOMPARE(fixture::text(PeakHoursModel{14, 3, 9}.toJson()),
                 QStringLiteral(R"({"hour":14,"day_of_week":3,"total_orders":9})"));
    }

    void consumptionDayLabels() {
        const auto row = ConsumptionRateDailyModel::fromJson(pos::test::parsed(
            R"({"name":"شاورما","date":"2025-03-07T14:35:00","total_quantity":null})"));
        QCOMPARE(row.formatedDate(), QStringLiteral("2025-03-07"));
        QCOMPARE(fixture::text(row.toJson()),
                 QStringLiteral(R"({"name":"شاورما","date":"2025-03-07","total_quantity":null})"));
        // Without a date the label falls back to the day passed in, or to the current day when
        // none is passed. The dated row above keeps its own day and loses the time.
        const ConsumptionRateDailyModel undated{};
        QCOMPARE(undated.formatedDate(QDate(2026, 1, 2)), QStringLiteral("2026-01-02"));
        QCOMPARE(undated.formatedDate(), QDate::currentDate().toString(Qt::ISODate));
    }
};

POS_TEST(ReportRowsTest)
#include "report_rows_test.moc"
