/*
 * Opens the report screens by route against a test back-end and compares the query sent, the
 * headings and the table cells. The tests are split by concern: the first load, how replies become
 * rows, the date buttons, and loads that overlap or outlive the screen. Each test has its own
 * ReportWorld, and init first waits for requests of the test before, since a late one could
 * otherwise run into the next. Within a test the order is to set the reply, open the route, wait
 * for the requests and the indicator, and only then read the table. Requests are counted from the
 * opening load on, unless the test clears them.
 */
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/date_picker.h"
#include "app/core/widgets/date_range_filter.h"
#include "app/core/widgets/loading_switch.h"
#include "app/modules/consumption_rate/consumption_rate_controller.h"
#include "app/modules/sales_report/report_view.h"
#include "app/modules/sales_report/sales_report_controller.h"
#include "platform/core/navigation/route_entry.h"
#include "platform/core/navigation/route_stack.h"
#include "report_world.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"

#include <QCalendarWidget>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

namespace {

// The eight totals columns shared by the sales reports, in display order. salesCells fills its
// cells in the same order, so a column added or moved here has to change there and in the expected
// rows too.
const QStringList kSalesTotalsHeadings{"الاجمالي",
                                       "اجمالي الاعداد",
                                       "اجمالي طلبات التوصيل",
                                       "إجمالي عدد طلبات التوصيل",
                                       "اجمالي طلبات التيك اواي",
                                       "اجمالي عدد طلبات التيك اواي",
                                       "اجمالي طلبات الصالة",
                                       "اجمالي عدد طلبات الصالة"};

// The row number comes first and the period columns last: a weekly report has 1 + 8 + 2 = 11
// headings.
QStringList salesHeadings(const QStringList& period) {
    return QStringList{"رقم الطلب"} + kSalesTotalsHeadings + period;
}

// The period stays empty for the best and least sold reports, which leaves three headings.
QStringList productHeadings(const QStringList& period = {}) {
    return QStringList{"رقم", "الاسم", "اجمالي الاعداد"} + period;
}

// A sales row's cells: its position, the eight totals given (the rest empty), its period.
QStringList salesCells(const QStringList& totals, const QStringList& period) {
    // The position is fixed at 1, so this fits only the first row of a table; a later row has to
    // be written out in full.
    QStringList cells{"1"};
    cells << totals;
    // Nine is the position plus eight totals. With {"150.50", "3"} the list holds three cells, so
    // six empty ones are added before the period.
    while (cells.size() < 9)
        cells << QString();
    return cells + period;
}

// Opens the picker from the given date button, then confirms the day, or presses cancel when there
// is none. A failed QVERIFY in here returns only from this helper: the test is marked as failed,
// but its next lines still run.
void pickReportDate(ReportWorld& world, QPushButton* box, std::optional<QDate> day) {
    clickReport(box);
    auto* picker = world.window().findChild<pos::DatePicker*>();
    QVERIFY(picker);
    if (day)
        picker->calendar()->setSelectedDate(*day);
    QTest::mouseClick(picker->findChild<QPushButton*>(day ? QStringLiteral("okButton")
                                                          : QStringLiteral("cancelButton")),
                      Qt::LeftButton);
    // The next call looks the picker up by type, so this one must be gone first or the old picker
    // could be found again.
    QTRY_VERIFY(!world.window().findChild<pos::DatePicker*>());
}

} // namespace

// Every report opens on the back-end's own period: both dates go as bare keys, and the rows
// replace the indicator.
class ReportFirstLoadTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { pos::test::waitForRequestsToEnd(); }

    void opensWithoutDates_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QStringList>("headings");
        // Names each data row after its route, so a failure tells which report broke.
        auto row = [](const char* route, const char* request, const QStringList& headings) {
            QTest::newRow(route) << QString::fromUtf8(route) << QString::fromUtf8(request)
                                 << headings;
        };
        row("/daily-sales-report", "v1/vendor/reports/daily-sales?start_date&end_date",
            salesHeadings({"التاريخ"}));
        row("/weekly-sales-report", "v1/vendor/reports/weekly-sales?start_date&end_date",
            salesHeadings({"اسبوع", "سنة"}));
        row("/monthly-sales-report", "v1/vendor/reports/monthly-sales?start_date&end_date",
            salesHeadings({"شهر", "سنة"}));
        row("/yearly-sales-report", "v1/vendor/reports/yearly-sales?start_date&end_date",
            salesHeadings({"سنة"}));
        // Only this report also sends food_id, here as a bare key because no product is chosen.
        row("/consumption-rate-daily-report",
            "v1/vendor/reports/meal-sales-daily?start_date&end_date&food_id",
            productHeadings({"التاريخ"}));
        row("/consumption-rate-weekly-report",
            "v1/vendor/reports/meal-sales-weekly?start_date&end_date",
            productHeadings({"اسبوع", "سنة"}));
        row("/consumption-rate-monthly-report",
            "v1/vendor/reports/meal-sales-monthly?start_date&end_date",
            productHeadings({"شهر", "سنة"}));
        row("/consumption-rate-yearly-report",
            "v1/vendor/reports/meal-sales-yearly?start_date&end_date", productHeadings({"سنة"}));
        row("/least-sold-products-report",
            "v1/vendor/reports/least-sold-products?start_date&end_date", productHeadings());
        row("/most-sold-products-report",
            "v1/vendor/reports/most-sold-products?start_date&end_date", productHeadings());
        row("/peak-hours-report", "v1/vendor/reports/peak-hours?start_date&end_date",
            {"رقم", "الساعة الاكثر نشاطا", "يوم من اسبوع ", "اجمالي الطلبات"});
    }
    // The expected request doubles as the source of the path to answer, so a report that asks
    // elsewhere fails on the comparison of the sent requests.
    void opensWithoutDates() {
        QFETCH(QString, route);
        QFETCH(QString, request);
        QFETCH(QStringList, headings);
        ReportWorld world;
        // The reply is set for the path alone: section cuts
        // "v1/vendor/reports/daily-sales?start_date&end_date" at the "?". The delay of 100 ms
        // keeps the load running while the indicator is checked.
        world.backend.reply("GET", request.section(QLatin1Char('?'), 0, 0),
                            {.status = 200, .body = R"({"data":[]})", .delayMs = 100});
        ReportView* view = reportRoute(route).open(world);
        QVERIFY(view);
        QVERIFY(view->body()->showsLoading());
        QVERIFY(world.waitForSent(1));
        QCOMPARE(world.sent(), QStringList{request});
        QTRY_VERIFY(!view->body()->showsLoading());
        QCOMPARE(reportHeadings(view), headings);
        QCOMPARE(view->table()->model()->rowCount(), 0);
        // The header's length is the sum of its column widths, so this holds the columns to a
        // usable width even with no rows to size them by.
        QVERIFY(view->table()->horizontalHeader()->length() >= 600);
        // The binding registers the whole family; only the screen's own controller is built.
        QCOMPARE(pos::RouteStack::instance().top()->instances().size(), size_t(1));
        // Counted again at the end, as the finished load must not have set off a second one.
        QCOMPARE(world.sent().size(), 1);
    }
};

// The rows show as the back-end sends them, numbered from 1 in reply order; any failure is the
// header row alone, with no message.
class ReportRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { pos::test::waitForRequestsToEnd(); }

    // An empty list of cells stands for the header row alone.
    void showsTheReply_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<QStringList>>("cells");
        const QString daily = QStringLiteral("/daily-sales-report");
        // Totals are texts and are shown untouched: "150.50" keeps its last zero.
        QTest::newRow("daily totals verbatim")
            << daily << 200
            << QByteArray(
                   R"({"data":[{"date":"2024-03-05","total_amount":"150.50","total_count":"3"}]})")
            << QList<QStringList>{salesCells({"150.50", "3"}, {"2024-03-05"})};
        // A null total and a date that can't be read each give an empty cell; the row itself
        // stays.
        QTest::newRow("daily null total, no date")
            << daily << 200
            << QByteArray(R"({"data":[{"date":"soon","total_amount":"9","total_take_away":null}]})")
            << QList<QStringList>{salesCells({"9"}, {""})};
        // A total has to be a text. One sent as a number doesn't just blank its cell but leaves
        // the table without rows.
        QTest::newRow("a total as a number")
            << daily << 200 << QByteArray(R"({"data":[{"total_amount":150}]})")
            << QList<QStringList>{};
        QTest::newRow("no data") << daily << 200 << QByteArray(R"({"rows":[]})")
                                 << QList<QStringList>{};
        QTest::newRow("not an object")
            << daily << 200 << QByteArray(R"([1,2])") << QList<QStringList>{};
        // The status doesn't decide: a 500 whose body carries readable rows is shown like a 200.
        QTest::newRow("an error that carries data")
            << daily << 500 << QByteArray(R"({"data":[{"total_count":"4"}]})")
            << QList<QStringList>{salesCells({"", "4"}, {""})};
        QTest::newRow("weekly") << QStringLiteral("/weekly-sales-report") << 200
                                << QByteArray(R"({"data":[{"week":9,"year":2024}]})")
                                << QList<QStringList>{salesCells({}, {"9", "2024"})};
        // The missing week leaves its cell empty and doesn't pull the year to the left.
        QTest::newRow("weekly without its week")
            << QStringLiteral("/weekly-sales-report") << 200
            << QByteArray(R"({"data":[{"year":2024}]})")
            << QList<QStringList>{salesCells({}, {"", "2024"})};
        QTest::newRow("monthly") << QStringLiteral("/monthly-sales-report") << 200
                                 << QByteArray(R"({"data":[{"month":3,"year":2024}]})")
                                 << QList<QStringList>{salesCells({}, {"3", "2024"})};
        // The second row is spelled out because salesCells numbers its row 1.
        QTest::newRow("yearly") << QStringLiteral("/yearly-sales-report") << 200
                                << QByteArray(R"({"data":[{"year":2023},{"year":2024}]})")
                                << QList<QStringList>{
                                       salesCells({}, {"2023"}),
                                       {"2", "", "", "", "", "", "", "", "", "2024"}};
        // An empty object is still a row: it takes the next number and has empty cells.
        QTest::newRow("peak hours")
            << QStringLiteral("/peak-hours-report") << 200
            << QByteArray(R"({"data":[{"hour":14,"day_of_week":5,"total_orders":37},{}]})")
            << QList<QStringList>{{"1", "14", "5", "37"}, {"2", "", "", ""}};
        // The reverse of the totals: the hour has to be a number, and a text in its place leaves
        // no rows.
        QTest::newRow("peak hour as a text")
            << QStringLiteral("/peak-hours-report") << 200
            << QByteArray(R"({"data":[{"hour":"14"}]})") << QList<QStringList>{};
        // Least sold comes with 12 before 3, which shows that the screen doesn't sort by quantity.
        QTest::newRow("least sold, in reply order")
            << QStringLiteral("/least-sold-products-report") << 200
            << QByteArray(
                   R"({"data":[{"name":"شاي","total_quantity":"12"},{"name":"قهوة","total_quantity":"3"}]})")
            << QList<QStringList>{{"1", "شاي", "12"}, {"2", "قهوة", "3"}};
        QTest::newRow("a quantity as a number")
            << QStringLiteral("/most-sold-products-report") << 200
            << QByteArray(R"({"data":[{"name":"شاي","total_quantity":12}]})")
            << QList<QStringList>{};
        // The time of day is dropped from the date, while the quantity "2.5" stays as sent.
        QTest::newRow("consumption daily")
            << QStringLiteral("/consumption-rate-daily-report") << 200
            << QByteArray(
                   R"({"data":[{"name":"شاي","date":"2024-03-05 10:30:00","total_quantity":"2.5"}]})")
            << QList<QStringList>{{"1", "شاي", "2.5", "2024-03-05"}};
        // The month is shown before the year although the reply names the year first, and the
        // missing quantity is an empty cell.
        QTest::newRow("consumption monthly")
            << QStringLiteral("/consumption-rate-monthly-report") << 200
            << QByteArray(R"({"data":[{"name":"شاي","year":2024,"month":3}]})")
            << QList<QStringList>{{"1", "شاي", "", "3", "2024"}};
    }
    void showsTheReply() {
        QFETCH(QString, route);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QList<QStringList>, cells);
        ReportWorld world;
        // The default reply answers any path, so a data row needs only its route and not the
        // address of its request.
        world.backend.setDefaultReply({status, body});
        ReportView* view = reportRoute(route).open(world);
        QVERIFY(view);
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTRY_VERIFY(!view->body()->showsLoading());
        QCOMPARE(reportCells(view), cells);
        // Checked for each row, the unreadable and failed replies included: none of them may raise
        // an alert.
        QVERIFY(world.dialogs->alerts.isEmpty());
    }

    // A lost connection is the header row alone too, and "بحث" can ask again.
    void aLostConnectionShowsTheHeaderAlone() {
        ReportWorld world;
        world.backend.dropConnection("GET", QStringLiteral("v1/vendor/reports/peak-hours"));
        ReportView* view = reportRoute(QStringLiteral("/peak-hours-report")).open(world);
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTRY_VERIFY(!view->body()->showsLoading());
        QCOMPARE(view->table()->model()->rowCount(), 0);
        // The four columns are there although no reply ever came, so the headings don't depend on
        // the data.
        QCOMPARE(view->table()->model()->columnCount(), 4);
        QVERIFY(world.dialogs->alerts.isEmpty());
        // Set only now, after the failed load, so that the search below is the first request to
        // get an answer.
        world.backend.reply("GET", QStringLiteral("v1/vendor/reports/peak-hours"), 200,
                            R"({"data":[{"hour":9}]})");
        clickReport(view->range()->searchButton());
        QTRY_COMPARE(view->table()->model()->rowCount(), 1);
    }
};

// The date buttons and "بحث" of the report screen.
class ReportDatesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { pos::test::waitForRequestsToEnd(); }

    void searchSendsTheDatesShown() {
        ReportWorld world;
        ReportView* view = reportRoute(QStringLiteral("/daily-sales-report")).open(world);
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTRY_VERIFY(!view->body()->showsLoading());
        pos::DateRangeFilter* range = view->range();
        // Today is 2024-04-10 in this test world, and the other dates in this test are worked out
        // from it.
        QCOMPARE(range->fromBox()->text(), QStringLiteral("2024-04-10"));
        QCOMPARE(range->toBox()->text(), QStringLiteral("2024-04-10"));

        // Untouched, both dates are today.
        world.backend.clearRequests();
        clickReport(range->searchButton());
        QVERIFY(world.waitForSent(1));
        // The opening load sent bare keys, but a search sends the dates on the buttons even when
        // nobody has picked them.
        QCOMPARE(world.sent().last(), QStringLiteral("v1/vendor/reports/daily-sales?"
                                                     "start_date=2024-04-10&end_date=2024-04-10"));

        // The picker reaches 3600 days back to today and opens on today, not on the date shown.
        pickReportDate(world, range->fromBox(), QDate(2024, 3, 1));
        // The start is now 1 March, so finding 10 April selected proves that the picker ignores
        // the date on the button.
        clickReport(range->fromBox());
        auto* picker = world.window().findChild<pos::DatePicker*>();
        QVERIFY(picker);
        QCOMPARE(picker->calendar()->selectedDate(), QDate(2024, 4, 10));
        QCOMPARE(picker->calendar()->minimumDate(), QDate(2024, 4, 10).addDays(-3600));
        QCOMPARE(picker->calendar()->maximumDate(), QDate(2024, 4, 10));
        QTest::mouseClick(picker->findChild<QPushButton*>(QStringLiteral("okButton")),
                          Qt::LeftButton);
        QTRY_VERIFY(!world.window().findChild<pos::DatePicker*>());

        // The picker above was confirmed while it rested on today, so the start has to be picked
        // afresh.
        pickReportDate(world, range->fromBox(), QDate(2024, 3, 1));
        pickReportDate(world, range->toBox(), QDate(2024, 3, 31));
        QCOMPARE(range->fromBox()->text(), QStringLiteral("2024-03-01"));
        // Picking loads nothing.
        QTest::qWait(50);
        // Still the one search made since the requests were cleared; the 50 ms above give an
        // unwanted load time to show up.
        QCOMPARE(world.sent().size(), 1);
        QVERIFY(range->searchButton()->isEnabled());
        clickReport(range->searchButton());
        QVERIFY(world.waitForSent(2));
        QCOMPARE(world.sent().last(), QStringLiteral("v1/vendor/reports/daily-sales?"
                                                     "start_date=2024-03-01&end_date=2024-03-31"));

        // A cancelled picker leaves today, not the date it showed; a start after the end goes
        // as chosen.
        pickReportDate(world, range->toBox(), QDate(2024, 2, 1));
        // The start reads 2024-03-01 before this cancel and today after it, so cancelling resets
        // the date instead of keeping it.
        pickReportDate(world, range->fromBox(), std::nullopt);
        QCOMPARE(range->fromBox()->text(), QStringLiteral("2024-04-10"));
        clickReport(range->searchButton());
        QVERIFY(world.waitForSent(3));
        // The start lies after the end here, and the two are neither swapped nor refused.
        QCOMPARE(world.sent().last(), QStringLiteral("v1/vendor/reports/daily-sales?"
                                                     "start_date=2024-04-10&end_date=2024-02-01"));
    }
};

// Overlapping loads: the newest search's rows win, and the indicator waits for them.
class ReportLoadsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { pos::test::waitForRequestsToEnd(); }

    // "بحث" takes every press, also while a search runs: a second press, or the second click of a
    // double press, sends a second search, whose rows are shown though the first reply comes last.
    void theLatestSearchWins_data() {
        // The two rows differ only in whether the first search is known to have been sent before
        // the second press.
        QTest::addColumn<bool>("doublePress");
        QTest::newRow("a press while the search runs") << false;
        QTest::newRow("a double press") << true;
    }
    void theLatestSearchWins() {
        QFETCH(bool, doublePress);
        ReportWorld world;
        const QString path = QStringLiteral("v1/vendor/reports/most-sold-products");
        // Used up by the opening load, so the two replies queued further down go to the two
        // searches in the order they are sent.
        world.backend.replyOnce("GET", path, {.status = 200, .body = R"({"data":[]})"});
        ReportView* view = reportRoute(QStringLiteral("/most-sold-products-report")).open(world);
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTRY_VERIFY(!view->body()->showsLoading());

        // The first search is answered only after 600 ms and the second at once, so the replies
        // come back in the opposite order to the requests.
        world.backend.replyOnce(
            "GET", path, {.status = 200, .body = R"({"data":[{"name":"old"}]})", .delayMs = 600});
        world.backend.replyOnce("GET", path,
                                {.status = 200, .body = R"({"data":[{"name":"new"}]})"});
        clickReport(view->range()->searchButton());
        // Two requests are the opening load and the first search. Waiting for them makes sure that
        // the next press meets a running search.
        if (!doublePress)
            QVERIFY(world.waitForSent(2));
        clickReport(view->range()->searchButton());
        QVERIFY(world.waitForSent(3));
        // The reply gives only a name, so the quantity cell is empty.
        QTRY_COMPARE(reportCells(view), (QList<QStringList>{{"1", "new", ""}}));
        QVERIFY(!view->body()->showsLoading());
        // The old reply is still on its way when the new row shows. The same cells are compared
        // again once it has come in, with 50 ms more for it to be handled.
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTest::qWait(50);
        QCOMPARE(reportCells(view), (QList<QStringList>{{"1", "new", ""}}));
    }

    // An older search's reply that comes first is dropped and leaves the indicator to the
    // newer search.
    void aDroppedReplyKeepsTheIndicator() {
        ReportWorld world;
        const QString path = QStringLiteral("v1/vendor/reports/peak-hours");
        world.backend.replyOnce("GET", path, {.status = 200, .body = R"({"data":[]})"});
        ReportView* view = reportRoute(QStringLiteral("/peak-hours-report")).open(world);
        QVERIFY(pos::test::waitForRequestsToEnd());
        // The older search is answered after 300 ms and the newer after 900 ms, which leaves about
        // 600 ms in which only the newer one is running and the indicator can be checked.
        world.backend.replyOnce("GET", path,
                                {.status = 200, .body = R"({"data":[{}]})", .delayMs = 300});
        world.backend.replyOnce("GET", path,
                                {.status = 200, .body = R"({"data":[]})", .delayMs = 900});
        clickReport(view->range()->searchButton());
        // Without this wait the second press could come before the first request is out, and it
        // would be unclear which search gets which reply.
        QVERIFY(world.waitForSent(2));
        clickReport(view->range()->searchButton());
        QVERIFY(pos::test::waitForRequestsLeft(1)); // the first reply is in and dropped
        QVERIFY(view->body()->showsLoading());
        QTRY_VERIFY(!view->body()->showsLoading());
        // The dropped reply held one row and the newer one none, so an empty table is the newer
        // search's result.
        QCOMPARE(view->table()->model()->rowCount(), 0);
    }

    // Leaving a report while its load runs drops the late reply quietly.
    void leavingWhileItLoads() {
        ReportWorld world;
        world.backend.setDefaultReply(
            {.status = 200, .body = R"({"data":[{"name":"late"}]})", .delayMs = 300});
        // The QPointer turns null when the view is destroyed, which is how the test sees below
        // that leaving really removed it.
        QPointer<ReportView> view =
            reportRoute(QStringLiteral("/consumption-rate-weekly-report")).open(world);
        // The request must be out before the screen is left, or there would be no late reply to
        // drop.
        QVERIFY(world.waitForSent(1));
        world.leave();
        // Checked without a wait: the view has to be gone when leave returns.
        QVERIFY(!view);
        QVERIFY(pos::test::waitForRequestsToEnd());
        // Lets whatever follows the late reply run while the world still stands; touching the
        // destroyed view would show here.
        QTest::qWait(50);
    }
};

// Each class is registered on its own; one left out here would compile but not run.
POS_TEST(ReportFirstLoadTest)
POS_TEST(ReportRowsTest)
POS_TEST(ReportDatesTest)
POS_TEST(ReportLoadsTest)
#include "report_screens_test.moc"
