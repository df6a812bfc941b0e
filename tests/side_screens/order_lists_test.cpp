/*
 * Opens two table screens, the cancelled orders and the delivery men's orders, against a fake
 * back-end and checks both what they ask for and what their cells show. Each test builds its own
 * SideScreenWorld, sets the replies and opens a view through the screen's own binding. The replies
 * have to be in place before the screen opens, since both screens load something on opening. The
 * world's clock stands at 2024-05-01 10:00, and the expected dates and counters are worked out
 * from it. world.sent() gives the requests as whole lines, so a changed parameter order also fails
 * a test.
 */
#include "app/core/constants/colors.h"
#include "app/core/widgets/date_picker.h"
#include "app/core/widgets/date_range_filter.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/loading_switch.h"
#include "app/modules/canceled_orders/canceled_orders_binding.h"
#include "app/modules/canceled_orders/canceled_orders_view.h"
#include "app/modules/canceled_orders/widgets/order_list_table.h"
#include "app/modules/delivery_man_orders/delivery_man_orders_binding.h"
#include "app/modules/delivery_man_orders/delivery_man_orders_controller.h"
#include "app/modules/delivery_man_orders/delivery_man_orders_view.h"
#include "platform/core/navigation/route_entry.h"
#include "platform/core/navigation/route_stack.h"
#include "side_screen_world.h"
#include "support/core/board_orders.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QTest>
#include <nlohmann/json.hpp>

using side::SideScreenWorld;

namespace {

using C = OrderColumn;

// Turns each patch into a board order placed at 08:00 on 2024-05-01 and dumps them as one reply
// body. The orders keep the sequence of the patches, so row 0 of a table is expected to be the
// first patch.
QByteArray listOf(std::initializer_list<const char*> patches) {
    nlohmann::json list = nlohmann::json::array();
    for (const char* patch : patches)
        list.push_back(pos::test::boardOrderJson("2024-05-01T08:00:00", patch));
    return QByteArray::fromStdString(list.dump());
}

// Finds the column by its kind instead of a fixed number, because the two screens arrange their
// columns differently: the payment method heading stands at index 6 among the cancelled orders and
// at 7 among the delivery men's.
QStringList column(OrderListTable* table, OrderColumn kind) {
    return side::columnTexts(table, table->rows().columnOf(kind));
}

// Reads the headings in model order, so one comparison covers their texts, their sequence and
// their number.
QStringList headings(OrderListTable* table) {
    QStringList all;
    for (int i = 0; i < table->model()->columnCount(); ++i)
        all << table->model()->headerData(i, Qt::Horizontal).toString();
    return all;
}

// Reads the display text by default; the counter test passes Qt::ForegroundRole to get the text
// colour instead.
QVariant cell(OrderListTable* table, int row, OrderColumn kind, int role = Qt::DisplayRole) {
    return table->model()->index(row, table->rows().columnOf(kind)).data(role);
}

// Has two named products, a delivery fee and a cancel time but gives no payment status, which the
// table is expected to show as unpaid.
const char* kTwoProducts =
    R"({"id": 71, "order_code": "A71", "order_type": "delivery", "payment_method": "cash",
        "details": [{"id": 1, "quantity": 1, "tax_amount": 0, "food": {"id": 1, "name": "Burger"}},
                    {"id": 2, "quantity": 1, "tax_amount": 0, "food": {"id": 2, "name": "Pizza"}}],
        "address": {"deliveryFee": 15}, "canceled": "2024-05-01 09:10"})";
// The sparse counterpart: a product line without food, no address and no cancel time. Its row pins
// down what missing values look like in the table.
const char* kTakeAway = R"({"id": 72, "order_code": "A72", "payment_status": "paid",
                             "details": [{"id": 3, "quantity": 1, "tax_amount": 0}]})";

} // namespace

class OrderListsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Lets requests left over from an earlier test finish first, so that they cannot run on into
    // the world this test is about to build.
    void init() { pos::test::waitForRequestsToEnd(); }

    // Today's cancelled orders load on opening; the cells read the order as the list gives it.
    void canceledOrders() {
        SideScreenWorld world;
        world.backend.reply("GET", side::kAllOrders, 200, listOf({kTwoProducts, kTakeAway}));
        auto* view = world.open<CanceledOrdersView>(
            "/canceled-orders", std::make_shared<CanceledOrdersBinding>(world.clock));
        QVERIFY(view);
        // Has to be checked before the wait below, which lets the reply come in and the indicator
        // go.
        QVERIFY(view->body()->showsLoading());
        QVERIFY(pos::test::waitForRequestsToEnd());
        // Both dates are the clock's own day. Comparing the whole list also proves that opening
        // sends one request and no more.
        QCOMPARE(world.sent(),
                 QStringList{"GET " + side::kAllOrders + "?status=canceled&" + side::kOwnerTypes +
                             "&start_date=2024-05-01&to_date=2024-05-01"});
        QTRY_VERIFY(!view->body()->showsLoading());
        OrderListTable* table = view->table();
        QCOMPARE(headings(table), (QStringList{"رقم الطلب", "الطلب", "الكاشير", "عامل التوصيل",
                                               "العميل", "نوع الطلب", "وسيلة الدفع", "حالة الدفع",
                                               "سعر التوصيل", "وقت انشاء الطلب", "وقت الإلغاء"}));
        QCOMPARE(column(table, C::code), (QStringList{"A71", "A72"}));
        // Each product is written as its name, a space and a bar, so Burger and Pizza give "Burger
        // |Pizza |". The line without food has an empty name and leaves just " |".
        QCOMPARE(column(table, C::lines), (QStringList{"Burger |Pizza |", " |"}));
        QCOMPARE(column(table, C::deliveryFee), (QStringList{"15.0", ""}));
        QCOMPARE(column(table, C::paymentStatus), (QStringList{"لم يتم الدفع", "تم الدفع"}));
        QCOMPARE(column(table, C::paymentMethod).first(), QStringLiteral("كاش"));
        QCOMPARE(column(table, C::canceledAt), (QStringList{"2024-05-01 09:10", ""}));
        QCOMPARE(column(table, C::cashier), (QStringList{"", ""}));
        // The first column is the widest.
        QVERIFY(table->columnWidth(0) > table->columnWidth(1));

        // The code opens the order.
        side::pressCellPart(table, 1, 0);
        QCOMPARE(pos::RouteStack::instance().names().last(), QStringLiteral("/order-details"));
        // Row 1 is the second order of the reply, hence id 72. The argument must be stored as
        // exactly an int, as std::any_cast<int> throws for another type.
        QCOMPARE(std::any_cast<int>(pos::RouteStack::instance().top()->argument()), 72);
        // Takes the blank order page off again. The cancelled list stayed on the stack beneath it,
        // so `view` and its range boxes can still be used.
        world.leave();

        // The dates reach 3600 days back, none after today; a from after the to goes unchanged.
        side::click(view->range()->fromBox());
        auto* picker = world.window().findChild<pos::DatePicker*>();
        QVERIFY(picker);
        QCOMPARE(picker->calendar()->minimumDate(), QDate(2024, 5, 1).addDays(-3600));
        QCOMPARE(picker->calendar()->maximumDate(), QDate(2024, 5, 1));
        // QCalendarWidget moves a date outside its range to the nearest limit: 3601 days back is
        // 2014-06-22, and the selection becomes 2014-06-23, the minimum.
        picker->calendar()->setSelectedDate(QDate(2024, 5, 1).addDays(-3601));
        QCOMPARE(picker->calendar()->selectedDate(), QDate(2024, 5, 1).addDays(-3600));
        picker->calendar()->setSelectedDate(QDate(2024, 4, 30));
        QTest::mouseClick(picker->findChild<QPushButton*>(QStringLiteral("okButton")),
                          Qt::LeftButton);
        // The picker may outlive the click for a moment. Without this wait the next findChild
        // could return the old one instead of the picker opened by the "to" box.
        QTRY_VERIFY(!world.window().findChild<pos::DatePicker*>());
        side::click(view->range()->toBox());
        picker = world.window().findChild<pos::DatePicker*>();
        picker->calendar()->setSelectedDate(QDate(2024, 4, 20));
        QTest::mouseClick(picker->findChild<QPushButton*>(QStringLiteral("okButton")),
                          Qt::LeftButton);
        QTRY_VERIFY(!world.window().findChild<pos::DatePicker*>());
        // Forgets the request sent on opening, so that waitForSent(1) waits for the search and
        // first() is the search's line.
        world.backend.clearRequests();
        side::click(view->range()->searchButton());
        QVERIFY(world.waitForSent(1));
        QVERIFY(world.sent().first().endsWith("&start_date=2024-04-30&to_date=2024-04-20"));
    }

    // A failed load keeps the indicator and tells the user once; "بحث" sends it again.
    void canceledOrdersFailedLoad() {
        SideScreenWorld world;
        // The opening load meets the single 500, and the repeated request gets the lasting 200 set
        // on the next line.
        world.backend.replyOnce("GET", side::kAllOrders, {.status = 500, .body = "{}"});
        world.backend.reply("GET", side::kAllOrders, 200, listOf({kTakeAway}));
        auto* view = world.open<CanceledOrdersView>(
            "/canceled-orders", std::make_shared<CanceledOrdersBinding>(world.clock));
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTRY_COMPARE(world.dialogs().alerts.size(), 1);
        QVERIFY(view->body()->showsLoading());
        // A mouse click on a disabled button has no effect, so the test waits until the button can
        // take it.
        QTRY_VERIFY(view->range()->searchButton()->isEnabled());
        side::click(view->range()->searchButton());
        QTRY_VERIFY(!view->body()->showsLoading());
        QCOMPARE(view->table()->model()->rowCount(), 1);
        QCOMPARE(world.dialogs().alerts.size(), 1);
    }

    // Only the active men load on opening, over an empty table of twelve headings; "بحث" asks
    // for the chosen man's uncollected delivery orders, or everyone's.
    void deliveryManOrdersQueries() {
        SideScreenWorld world;
        world.backend.reply(
            "GET", side::kDeliveryMen, 200,
            R"([{"id":6,"f_name":"Sami","l_name":"Adel"},{"id":9,"f_name":"Omar"}])");
        world.backend.reply("GET", side::kAllOrders, 200, "[]");
        auto* view = world.open<DeliveryManOrdersView>(
            "/delivery-man-orders", std::make_shared<DeliveryManOrdersBinding>(world.clock));
        QVERIFY(view);
        QTRY_COMPARE(view->controller()->deliveryMen().size(), 2u);
        QVERIFY(pos::test::waitForRequestsToEnd());
        // Opening asks for the men alone; no order request is among the lines.
        QCOMPARE(world.sent(), QStringList{"GET " + side::kDeliveryMen + "?active=1&status"});
        QCOMPARE(headings(view->table()),
                 (QStringList{"رقم الطلب", "الطلب", "عداد التوصيل", "عامل التوصيل", "العميل",
                              "نوع الطلب", "حالة الطلب", "وسيلة الدفع", "حالة الدفع", "سعر التوصيل",
                              "اجمالي الطلب", "وقت انشاء الطلب"}));
        QCOMPARE(view->table()->model()->rowCount(), 0);
        QVERIFY(!view->body()->showsLoading());

        world.backend.clearRequests();
        side::click(view->searchButton());
        QVERIFY(world.waitForSent(1));
        QVERIFY(pos::test::waitForRequestsToEnd());
        // With no man chosen, delivery_man_id is left out altogether. Choosing Sami below adds
        // delivery_man_id=6 between the type and cash_collected.
        const QString all = "GET " + side::kAllOrders + QLatin1Char('?') + side::kOwnerTypes +
                            "&type=delivery&cash_collected=0";
        QCOMPARE(world.sent(), QStringList{all});

        view->controller()->selectDeliveryMan(view->controller()->deliveryMen()[0]);
        // A request that must not happen gives nothing to wait for, so the event loop runs for 50
        // ms to let a stray one show up before the count is read.
        QTest::qWait(50);
        QCOMPARE(world.sent().size(), 1); // choosing does not search
        side::click(view->searchButton());
        // The list was not cleared after the first search, so the second search brings the count
        // to two.
        QVERIFY(world.waitForSent(2));
        QCOMPARE(world.sent().last(), "GET " + side::kAllOrders + QLatin1Char('?') +
                                          side::kOwnerTypes +
                                          "&type=delivery&delivery_man_id=6&cash_collected=0");
    }

    // The delivery counter runs from the pick-up while the order is on its way, red past 30
    // minutes, and turns with the minute; a delivered order shows "--" and a green state.
    void deliveryCounters() {
        SideScreenWorld world;
        world.backend.reply("GET", side::kDeliveryMen, 200, R"([{"id":6,"f_name":"Sami"}])");
        // At 10:00 the first order is 45 minutes past its 09:15 pick-up and the third 10 minutes
        // past 09:50, while the second was delivered at 09:20 and has no running counter. Man 44
        // is not in the men's reply, so his cell stays empty. Sami has no last name, and the space
        // that joins the two names remains.
        world.backend.reply("GET", side::kAllOrders, 200,
                            listOf({R"({"id": 81, "order_code": "B81", "order_type": "delivery",
                        "delivery_man_id": 6, "picked_up": "2024-05-01T09:15:00",
                        "order_amount": 150})",
                                    R"({"id": 82, "order_code": "B82", "order_type": "delivery",
                        "delivery_man_id": 6, "picked_up": "2024-05-01T09:00:00",
                        "delivered": "2024-05-01T09:20:00"})",
                                    R"({"id": 83, "order_code": "B83", "order_type": "delivery",
                        "delivery_man_id": 44, "picked_up": "2024-05-01T09:50:00"})"}));
        auto* view = world.open<DeliveryManOrdersView>(
            "/delivery-man-orders", std::make_shared<DeliveryManOrdersBinding>(world.clock));
        QTRY_COMPARE(view->controller()->deliveryMen().size(), 1u);
        side::click(view->searchButton());
        OrderListTable* table = view->table();
        QTRY_COMPARE(table->model()->rowCount(), 3);
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTRY_VERIFY(!view->body()->showsLoading());
        QCOMPARE(column(table, C::deliveryCounter), (QStringList{"45", "--", "10"}));
        // 45 minutes is over the limit of 30 and so red; the 10 minutes in row 2 are under it and
        // green.
        QCOMPARE(cell(table, 0, C::deliveryCounter, Qt::ForegroundRole).value<QColor>(),
                 QColor(pos::redColor));
        QCOMPARE(cell(table, 2, C::deliveryCounter, Qt::ForegroundRole).value<QColor>(),
                 QColor(pos::greenColor));
        QCOMPARE(column(table, C::deliveryState),
                 (QStringList{"لم يتم التوصيل", "تم التوصيل", "لم يتم التوصيل"}));
        QCOMPARE(cell(table, 1, C::deliveryState, Qt::ForegroundRole).value<QColor>(),
                 QColor(pos::greenColor));
        QCOMPARE(column(table, C::deliveryMan), (QStringList{"Sami ", "Sami ", ""}));
        QCOMPARE(column(table, C::amount).first(), QStringLiteral("150.0"));
        world.screenshot(QStringLiteral("delivery_man_orders_wide"));

        // A minute on, the counters shown turn.
        world.clock.advance(std::chrono::seconds(61));
        // The clock now reads 10:01:01, which makes 45 into 46 and 10 into 11 without another
        // search. The comparison retries because the table catches up only while the event loop
        // runs.
        QTRY_COMPARE(column(table, C::deliveryCounter), (QStringList{"46", "--", "11"}));
        world.window().resize(650, 900);
        world.screenshot(QStringLiteral("delivery_man_orders_narrow"));
    }

    // Leaving with the requests on their way: the late replies find no screen.
    void leavingWhileLoading() {
        SideScreenWorld world;
        // The 200 ms delay leaves time to quit each screen before its reply arrives.
        world.backend.reply("GET", side::kAllOrders, {.body = "[]", .delayMs = 200});
        world.backend.reply("GET", side::kDeliveryMen, {.body = "[]", .delayMs = 200});
        QVERIFY(world.open<CanceledOrdersView>(
            "/canceled-orders", std::make_shared<CanceledOrdersBinding>(world.clock)));
        // Makes sure the request is really under way before leaving; otherwise there might be no
        // late reply to test.
        QVERIFY(world.waitForSent(1));
        world.leave();
        QVERIFY(world.open<DeliveryManOrdersView>(
            "/delivery-man-orders", std::make_shared<DeliveryManOrdersBinding>(world.clock)));
        // Counts over both screens, since nothing was cleared: one request for the cancelled list
        // and one for the men.
        QVERIFY(world.waitForSent(2));
        world.leave();
        QVERIFY(pos::test::waitForRequestsToEnd());
        // Runs the event loop a little longer, so that anything still queued by the late replies
        // is handled within this test.
        QTest::qWait(50);
    }
};

POS_TEST(OrderListsTest)
#include "order_lists_test.moc"
