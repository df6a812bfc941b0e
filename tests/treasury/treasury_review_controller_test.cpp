/*
 * Drives TreasuryReviewController against a fake back-end, a clock set to a known moment and
 * recorded dialogs, then checks the requests it sent and the state it ended in. Each test builds
 * its world before the controller, so the controller goes first and its clock outlives it. Answers
 * are scripted before the call that fetches them; the call is then awaited, or started from a
 * dialog and followed by waiting for a number of requests. Requests are compared by position, so
 * earlier ones are cleared when a test needs counting to start again from zero.
 */
#include "app/data/config/settings.h"
#include "app/modules/treasury_review/treasury_review_controller.h"
#include "platform/core/task_launcher.h"
#include "support/core/await.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "treasury_world.h"

#include <QTest>
#include <functional>
#include <memory>

using namespace treasury;

namespace {

const QString kOrders = QStringLiteral("v1/vendor/all-orders");
const QString kCollect = QStringLiteral("v1/vendor/collect-cash");
// What the controller sends when nobody touches the dates, with the clock at 2024-03-05 14:30:
// from midnight to the current minute. Hours and minutes carry no leading zero, and the seconds
// are 00 at the start and 59 at the end, so the last minute counts in full.
const QString kToday = QStringLiteral("start_date=2024-03-05&to_date=2024-03-05&from_time=0:0:00&"
                                      "to_time=14:30:59");
const QString kOwnerTypes = QStringLiteral("types[]=pos&types[]=take_away&types[]=delivery");

// An order without an id shows up as -1, so it makes a comparison fail instead of going unnoticed.
std::vector<qint64> idsOf(const std::vector<OrderModel>& orders) {
    std::vector<qint64> ids;
    for (const auto& order : orders)
        ids.push_back(order.id.value_or(-1));
    return ids;
}

// Lists orders 4 and 9 through "بحث", all ticked.
void listFourAndNine(TreasuryWorld& world, TreasuryReviewController& c) {
    // The answer serves one request only; a later reload gets the world's default, an empty list.
    world.backend.replyOnce("GET", kOrders,
                            {200, list({order(4, "delivery", 10), order(9, "pos", 20)})});
    pos::test::await(c.getOrders());
    QCOMPARE(c.selectedOrderIds(), (std::vector<qint64>{4, 9}));
    // Makes the next request the caller causes number 0.
    world.backend.clearRequests();
}

} // namespace

class TreasuryReviewControllerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The staff, the hall workers and the branches one after the other, the delivery men beside
    // them; no orders until the user searches.
    void openingLoadsTheStaffInTurn() {
        TreasuryWorld world;
        // The delay leaves a second in which a hall workers' request sent too early would be seen.
        world.backend.reply(
            "GET", "v1/vendor/vendor-employees",
            {.status = 200, .body = R"([{"id":3,"f_name":"Sara"}])", .delayMs = 1000});
        world.backend.reply("GET", "v1/vendor/pos/restaurants", 200,
                            R"({"data":[{"id":5},{"id":6}]})");
        TreasuryReviewController c{world.clock};
        c.onInit();
        // onInit puts the filter at 0. Tests that skip onInit and compare a cash_collected=0 query
        // set it themselves.
        QCOMPARE(c.cashCollectedFilter(), OptInt(0));
        QVERIFY(world.backend.waitForRequests(2));
        // The delivery men are in; the hall workers wait for the employees' answer.
        QVERIFY(pos::test::waitForRequestsLeft(1));
        // Still two although one has been answered: the delivery men's answer starts nothing, and
        // the next step waits for the employees.
        QCOMPARE(world.backend.requests().size(), 2u);
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTRY_COMPARE(c.restaurants.size(), 2u);
        QStringList staff = world.sent();
        // The delivery men's request runs beside the chain, so its place among the others is not
        // fixed. It is taken out before the order of the rest is compared.
        staff.removeAll(QStringLiteral("GET v1/vendor/pos/deliveryMen?active&status"));
        // Four in all, so no order list was asked for on opening.
        QCOMPARE(world.sent().size(), 4);
        QCOMPARE(staff, (QStringList{"GET v1/vendor/vendor-employees",
                                     "GET v1/vendor/pos/master-data?key=waiter&available",
                                     "GET v1/vendor/pos/restaurants"}));
        QCOMPARE(c.employees().at(0).fName, QStringLiteral("Sara"));
        QVERIFY(c.orders().empty());
    }

    // A failed employee request ends the chain: no hall workers, no branches.
    void aFailedStaffRequestEndsTheChain() {
        TreasuryWorld world;
        world.backend.dropConnection("GET", "v1/vendor/vendor-employees");
        TreasuryReviewController c{world.clock};
        // Awaiting getEmployees covers the whole chain up to the branches, so a request missing
        // afterwards was not merely late.
        pos::test::await(c.getEmployees());
        QCOMPARE(world.sent().filter("master-data"), QStringList());
        QCOMPARE(world.sent().filter("restaurants"), QStringList());
        QCOMPARE(world.alerts(), QStringList{"فشلت العملية!: تعذر تحميل الموظفين"});
    }

    // The list query of every filter, and the export's.
    void listQueries() {
        // `filter` may be empty, for a controller left as built. `query` is everything after the
        // question mark and is compared as a whole, so the order of the keys counts too.
        struct Case {
            const char* name;
            QString config;
            std::function<void(TreasuryReviewController&)> filter;
            QString query;
        };
        MasterData waiter;
        waiter.id = 11;
        DeliveryMenModel man;
        man.id = 7;
        const std::vector<Case> cases{
            {"untouched, restaurant",
             kRestaurant,
             {},
             kOwnerTypes + '&' + kToday + "&cash_collected=0"},
            {"market: no pos",
             kMarket,
             {},
             "types[]=take_away&types[]=delivery&" + kToday + "&cash_collected=0"},
            {"times without leading zeros", kRestaurant,
             [](TreasuryReviewController& c) {
                 // 9:05 becomes 9:5:00 and 23:59 becomes 23:59:59: the seconds depend on which end
                 // of the range it is, not on the QTime.
                 c.fromTime.set(QTime(9, 5));
                 c.toTime.set(QTime(23, 59));
             },
             kOwnerTypes + "&start_date=2024-03-05&to_date=2024-03-05&from_time=9:5:00&"
                           "to_time=23:59:59&cash_collected=0"},
            {"every filter", kRestaurant,
             [&](TreasuryReviewController& c) {
                 // The chosen type is sent as `type` beside the types[] keys, which stay. The
                 // cashier, delivery man and hall worker go as the ids 3, 7 and 11. Only the first
                 // date is moved, so to_date remains the clock's day.
                 c.selectedStatus.set(QStringLiteral("pending"));
                 c.selectedOrderType.set(QStringLiteral("delivery"));
                 c.selectedCashierId.set(3);
                 c.selectedDeliveryMan.set(man);
                 c.selectedWaiter.set(waiter);
                 c.cashCollectedFilter.set(1);
                 c.fromDate.set(QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
             },
             "status=pending&" + kOwnerTypes +
                 "&type=delivery&admin_id=3&delivery_man_id=7&start_date=2024-03-01&"
                 "waiter_id=11&to_date=2024-03-05&from_time=0:0:00&to_time=14:30:59&"
                 "cash_collected=1"},
            {"\"الكل\" drops the key", kRestaurant,
             [](TreasuryReviewController& c) { c.cashCollectedFilter.set(std::nullopt); },
             kOwnerTypes + '&' + kToday},
        };
        for (const Case& test : cases) {
            // A world for each case, since the configuration decides whether pos is among the
            // types and the list of sent requests has to start empty.
            TreasuryWorld world(test.config);
            TreasuryReviewController c{world.clock};
            c.cashCollectedFilter.set(0);
            // Calling an empty std::function would throw.
            if (test.filter)
                test.filter(c);
            pos::test::await(c.getOrders());
            // Comparing with a list of one line also proves that nothing else was sent. The
            // message carries the case's name because all cases run inside one test function.
            QVERIFY2(world.sent() == QStringList{"GET " + kOrders + '?' + test.query},
                     qPrintable(test.name + QStringLiteral(": ") + world.sent().join(' ')));
        }
    }

    // The export names the first branch, leaves the hall worker out, opens the report first and
    // then lists its orders.
    void exportOpensTheReportThenLists() {
        TreasuryWorld world;
        // Two branches, so that restaurant_id=5 shows the first one was taken.
        world.backend.reply("GET", "v1/vendor/pos/restaurants", 200,
                            R"({"data":[{"id":5},{"id":6}]})");
        world.backend.reply("GET", kOrders, 200, list({order(4, "pos", 10)}));
        TreasuryReviewController c{world.clock};
        // Loads the branches, from which the export takes its restaurant_id; its requests are then
        // cleared so that only the export's remain.
        pos::test::await(c.getEmployees());
        world.backend.clearRequests();
        MasterData waiter;
        waiter.id = 11;
        // Set only to show that the export's query has no waiter_id, unlike the list query with
        // the same filter.
        c.selectedWaiter.set(waiter);
        c.cashCollectedFilter.set(0);
        pos::test::await(c.exportToExcel());
        const QString query = kOwnerTypes + "&restaurant_id=5&" + kToday + "&cash_collected=0";
        QCOMPARE(world.sent(), QStringList{"GET " + kOrders + '?' + query});
        QCOMPARE(world.urls.opened.size(), 1);
        const QString report = QString::fromLatin1(world.urls.opened[0].toEncoded());
        // The same keys and values as the list request, but compared in encoded form: brackets
        // become %5B and %5D, and colons become %3A.
        QCOMPARE(report, Settings::website() +
                             "orders-report?types%5B%5D=pos&types%5B%5D=take_away&"
                             "types%5B%5D=delivery&restaurant_id=5&start_date="
                             "2024-03-05&to_date=2024-03-05&from_time=0%3A0%3A00&"
                             "to_time=14%3A30%3A59&cash_collected=0");
        QCOMPARE(idsOf(c.orders()), std::vector<qint64>{4});
        QCOMPARE(c.selectedOrderIds(), std::vector<qint64>{4});
    }

    // Totals by type, the delivery fees of any order, and the settlement with the delivery men,
    // with the decimal amounts and fees the back-end sends.
    void totals() {
        TreasuryWorld world;
        // Only the two delivery orders have an address; the others add nothing to the fees.
        world.backend.reply(
            "GET", kOrders, 200,
            list({order(1, "delivery", 200.25, R"(,"address":{"deliveryFee":20.5})"),
                  order(2, "delivery", 100.1, R"(,"address":{"deliveryFee":10.25})"),
                  order(3, "take_away", 50.5), order(4, "pos", 0.15)}));
        TreasuryReviewController c{world.clock};
        pos::test::await(c.getOrders());
        // 200.25 + 100.10 = 300.35. QCOMPARE allows doubles a small relative difference, so binary
        // rounding of such sums does not fail the test.
        QCOMPARE(c.total(QStringLiteral("delivery")), 300.35);
        QCOMPARE(c.total(QStringLiteral("take_away")), 50.5);
        QCOMPARE(c.total(QStringLiteral("pos")), 0.15);
        QCOMPARE(c.total(), 351.0);
        QCOMPARE(c.totalDeliveryFee(), 30.75);
        QCOMPARE(c.totalDeliveryRestaurant(), 10.0);
        // The delivery total less the fees plus totalDeliveryRestaurant: 300.35 - 30.75 + 10.0 =
        // 279.6.
        QCOMPARE(c.deliveryReceipt(), 279.6);
    }

    // "نعم" closes the confirmation and posts the ticked orders, then the list reloads; an
    // unticked order is left out, and with none ticked the form holds no field.
    void collectingTheTickedOrders() {
        TreasuryWorld world;
        TreasuryReviewController c{world.clock};
        listFourAndNine(world, c);
        c.confirmCashCollected();
        QCOMPARE(world.dialogs.confirmations.size(), 1);
        QCOMPARE(world.dialogs.confirmations[0].title, QStringLiteral("تنبيه"));
        QCOMPARE(world.dialogs.confirmations[0].message,
                 QStringLiteral("هل أنت متأكد من اكتمال التحصيل؟"));
        // The dialogs are recorded, not shown, so the test answers by calling the stored callback.
        world.dialogs.confirmations[0].onYes();
        QCOMPARE(world.dialogs.closedDialogs, 1);
        // The callback does not wait for its work; the two requests are the collection and the
        // reload.
        QVERIFY(world.backend.waitForRequests(2));
        QCOMPARE(world.backend.requests()[0].path, kCollect);
        QCOMPARE(world.backend.requests()[0].formLines(),
                 (QStringList{"orders[]=4", "orders[]=9"}));
        QVERIFY(world.sent()[1].startsWith("GET " + kOrders + '?' + kOwnerTypes));
        // Waits for the reload to end, so that an alert it raised would be seen and its request
        // cannot slip into the next part.
        QVERIFY(pos::test::waitForRequestsToEnd());
        QVERIFY(world.alerts().isEmpty());

        // The reload got the default empty list, so the orders have to be listed again before they
        // can be unticked.
        listFourAndNine(world, c);
        // setTicked takes the row, not the order's id: rows 0 and 1 hold orders 4 and 9.
        c.setTicked(0, false);
        c.setTicked(1, false);
        QVERIFY(c.selectedOrderIds().empty());
        pos::test::await(c.cashCollected());
        QCOMPARE(world.backend.requests()[0].path, kCollect);
        QVERIFY(world.backend.requests()[0].formLines().isEmpty());
    }

    // Closing the day collects every uncollected order, whatever the filters, reloads the list
    // and tells how it went.
    void closingTheDay_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QString>("alert");
        // On success the alert is the screen's own text; the message in the answer is not shown.
        QTest::newRow("done") << 200 << QByteArray(R"({"message":"Cash collected"})") << false
                              << QStringLiteral("نجحت العملية!: تم اغلاق الوردية");
        // A refusal arrives with HTTP status 200. The false `status` in the body makes it a
        // failure, and here the body's message is shown.
        QTest::newRow("refused") << 200 << QByteArray(R"({"status":false,"message":"مغلقة"})")
                                 << false << QStringLiteral("فشلت العملية!: مغلقة");
        QTest::newRow("server error")
            << 500 << QByteArray("{}") << false
            << QStringLiteral("فشلت العملية!: حدثت مشكلة ما, من فضلك تواصل بالدعم");
        // With the connection dropped, the status and reply columns go unused. The outcome is
        // unknown, so the alert says the day may already be closed and asks for a check before
        // sending again.
        QTest::newRow("lost") << 200 << QByteArray() << true
                              << QStringLiteral(
                                     "لم يصل رد الخادم: قد تكون الوردية قد أُغلقت. "
                                     "راجع حالة التحصيل في القائمة قبل الإرسال مرة أخرى");
    }
    void closingTheDay() {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, dropped);
        QFETCH(QString, alert);
        TreasuryWorld world;
        // Serves the fetch that closing makes first; the reload afterwards gets the default empty
        // list.
        world.backend.replyOnce("GET", kOrders,
                                {200, list({order(4, "pos", 1), order(9, "pos", 2)})});
        if (dropped)
            world.backend.dropConnection("POST", kCollect);
        else
            world.backend.replyOnce("POST", kCollect, {status, reply});
        TreasuryReviewController c{world.clock};
        // These filters would hide uncollected orders. The first request has to ignore them and
        // the reload has to carry them again.
        c.cashCollectedFilter.set(1);
        c.selectedCashierId.set(3);
        c.confirmCloseDay();
        QCOMPARE(world.dialogs.confirmations.at(0).message,
                 QStringLiteral("هل أنت متأكد من المراجعة واكتمال التحصيل ورغببتك في فتح وردية "
                                "جديدة؟"));
        world.dialogs.confirmations[0].onYes();
        QTRY_COMPARE(world.dialogs.alerts.size(), 1);
        // The uncollected orders, the collection and the reload: the reload follows whichever way
        // the closing went.
        QVERIFY(world.backend.waitForRequests(3));
        const QStringList sent = world.sent();
        QCOMPARE(sent[0], "GET " + kOrders + "?cash_collected=0");
        QCOMPARE(sent[1], "POST " + kCollect);
        // Nothing was listed or ticked before, so these ids come from the closing's own fetch.
        QCOMPARE(world.backend.requests()[1].formLines(),
                 (QStringList{"orders[]=4", "orders[]=9"}));
        QVERIFY(sent[2].contains("admin_id=3") && sent[2].endsWith("cash_collected=1"));
        QCOMPARE(world.alerts(), QStringList{alert});
        // The buttons come back once the reload after the closing has ended.
        QTRY_VERIFY(!c.isCollecting());
    }

    // A day without uncollected orders posts a form without fields and still closes.
    void closingADayWithNothingToCollect() {
        TreasuryWorld world;
        TreasuryReviewController c{world.clock};
        pos::test::await(c.closeDay());
        // The default empty list answers the first request, and the collection is still posted.
        QVERIFY(world.backend.waitForRequests(3));
        QVERIFY(world.backend.requests()[1].formLines().isEmpty());
        QCOMPARE(world.alerts(), QStringList{"نجحت العملية!: تم اغلاق الوردية"});
    }

    // Only the newest search fills the list and the ticks; a failed one keeps them.
    void theLatestLoadWins() {
        TreasuryWorld world;
        // The two answers differ in id and in delay, so the list shows which search filled it.
        world.backend.replyOnce(
            "GET", kOrders, {.status = 200, .body = list({order(1, "pos", 1)}), .delayMs = 300});
        world.backend.replyOnce("GET", kOrders, {200, list({order(2, "pos", 1)})});
        TreasuryReviewController c{world.clock};
        auto older = c.getOrders();
        pos::test::await(c.getOrders());
        // The flag is already down before the older search is awaited.
        QVERIFY(c.isLoading() == false);
        pos::test::await(std::move(older));
        QCOMPARE(idsOf(c.orders()), std::vector<qint64>{2});
        QCOMPARE(c.selectedOrderIds(), std::vector<qint64>{2});

        world.backend.dropConnection("GET", kOrders);
        pos::test::await(c.getOrders());
        QVERIFY(!c.isLoading());
        QCOMPARE(idsOf(c.orders()), std::vector<qint64>{2});
        QCOMPARE(c.selectedOrderIds(), std::vector<qint64>{2});
        // One alert, for the dropped request; the overtaken search raised none.
        QCOMPARE(world.alerts(), QStringList{"فشلت العملية!: تعذر تحميل الطلبات"});
    }

    // The screen leaves while its list, its collection and its staff are on their way.
    void leavingWithRequestsInFlight() {
        TreasuryWorld world;
        // The delay keeps requests unanswered until the controller is destroyed.
        world.backend.setDefaultReply({.status = 200, .body = "[]", .delayMs = 200});
        auto c = std::make_unique<TreasuryReviewController>(world.clock);
        c->onInit();
        pos::launch(c->getOrders(), "orders");
        pos::launch(c->closeDay(), "closing");
        // The employees, the delivery men, the order list and the closing's fetch of uncollected
        // orders.
        QVERIFY(world.backend.waitForRequests(4));
        c.reset();
        QVERIFY(pos::test::waitForRequestsToEnd());
        // Lets the event loop run whatever the last answers queued, so that a late alert would
        // still be caught.
        QTest::qWait(50);
        QVERIFY(world.alerts().isEmpty());
    }
};

POS_TEST(TreasuryReviewControllerTest)
#include "treasury_review_controller_test.moc"
