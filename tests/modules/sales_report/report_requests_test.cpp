#include "app/core/widgets/data_table.h"
#include "app/core/widgets/loading_switch.h"
#include "app/data/online/consumption_rate_remote_data_sources.h"
#include "app/data/online/sales_remote_data_sources.h"
#include "app/modules/sales_report/report_view.h"
#include "app/modules/sales_report/sales_report_controller.h"
#include "report_world.h"
#include "support/core/await.h"
#include "support/core/demo_world.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"

#include <QRegularExpression>
#include <QTest>

using pos::test::await;

// The report requests as other screens make them.
class ReportRequestsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { pos::test::waitForRequestsToEnd(); }

    // The product screen's daily consumption names its product beside the two dates.
    void dailyConsumptionOfOneProduct() {
        ReportWorld world;
        world.backend.reply(
            "GET", QStringLiteral("v1/vendor/reports/meal-sales-daily"), 200,
            R"({"data":[{"name":"شاي","date":"2024-03-02","total_quantity":"4"}]})");
        const auto rows = await(ConsumptionRateRemoteDataSources().getConsumptionRateDailyReports(
            {.startDate = QStringLiteral("2024-03-01"),
             .endDate = QStringLiteral("2024-03-31"),
             .foodId = 42}));
        QCOMPARE(world.sent(), QStringList{"v1/vendor/reports/meal-sales-daily?"
                                           "start_date=2024-03-01&end_date=2024-03-31&food_id=42"});
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows.front().totalQuantity, OptText(QStringLiteral("4")));
    }

    // Without a signed-in client nothing is sent and the list is empty.
    void signedOutIsTheEmptyList() {
        ReportWorld world;
        ApiRequest::dropSignedInClient();
        QVERIFY(await(SalesRemoteDataSources().getWeeklyReports()).empty());
        QVERIFY(world.backend.requests().empty());
    }
};

// The demo back-end sums its orders into the reports.
class ReportDemoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { pos::test::waitForRequestsToEnd(); }

    // Every order of the seed's day but the cancelled ones was placed on the demo's day.
    void dailySalesOfTheSeededDay() {
        pos::test::DemoWorld demo;
        QVERIFY(demo.signIn(QStringLiteral("demo")));
        DailySalesReportController report(pos::Clock::system());
        report.setDates(pos::test::demoMoment().date(), pos::test::demoMoment().date());
        await(report.getDailySaleswithdata());
        QCOMPARE(report.reportRows().size(), size_t(1));
        const DailySalesModel& row = report.reportRows().front();
        QCOMPARE(row.date->date(), pos::test::demoMoment().date());
        QCOMPARE(row.totalCount, OptText(QStringLiteral("24")));
        const qint64 byType = row.totalDeliveryCount->toLongLong() +
                              row.totalTakeawayCount->toLongLong() +
                              row.totalPosCount->toLongLong();
        QCOMPARE(byType, qint64(24));
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9]+\\.[0-9]{2}$"))
                    .match(*row.totalAmount)
                    .hasMatch());
        QVERIFY(!report.isLoading());

        // A day long before the seed's history has no orders.
        report.setDates(QDate(2020, 1, 1), QDate(2020, 1, 1));
        await(report.getDailySaleswithdata());
        QVERIFY(report.reportRows().empty());
    }

    // The busiest hours and the best sellers read as the screens read them.
    void peakHoursAndBestSellers() {
        pos::test::DemoWorld demo;
        QVERIFY(demo.signIn(QStringLiteral("demo")));
        // Over the back-end's own period, the hours count the orders the days do.
        const auto hours = await(ConsumptionRateRemoteDataSources().getPeakHoursReports());
        const auto days = await(SalesRemoteDataSources().getDailyReports());
        QVERIFY(days.size() > 1);
        qint64 byHour = 0;
        for (const PeakHoursModel& hour : hours)
            byHour += hour.totalOrders.value_or(0);
        qint64 byDay = 0;
        for (const DailySalesModel& day : days)
            byDay += day.totalCount->toLongLong();
        QCOMPARE(byHour, byDay);
        const auto best =
            await(ConsumptionRateRemoteDataSources().getMostSoldProductsModelReports());
        QVERIFY(!best.empty());
        QVERIFY(best.front().name.has_value());
    }

    // Every report opens on the demo's own period with rows in it.
    void everyScreenShowsRows() {
        ReportWorld world;
        pos::test::DemoWorld demo;
        QVERIFY(demo.signIn(QStringLiteral("demo")));
        for (const QString& route : reportRouteNames()) {
            ReportView* view = reportRoute(route).open(world);
            QVERIFY2(view, qPrintable(route));
            QTRY_VERIFY2(!view->body()->showsLoading(), qPrintable(route));
            QVERIFY2(view->table()->model()->rowCount() > 0, qPrintable(route));
            if (route == QStringLiteral("/daily-sales-report") ||
                route == QStringLiteral("/peak-hours-report"))
                world.screenshot(route.mid(1));
        }
    }
};

POS_TEST(ReportRequestsTest)
POS_TEST(ReportDemoTest)
#include "report_requests_test.moc"
