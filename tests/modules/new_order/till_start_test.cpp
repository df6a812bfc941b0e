/*
 * Checks how a till starts, without showing the page: a world signs someone in, opens a
 * NewOrderController and answers its requests from scripted replies. Replies to the first loads
 * are scripted before open(), because opening starts them. settle() or a polling check then lets
 * them arrive, and the tests compare the controller's state, the recorded requests, the alerts and
 * the routes. Where a request must be absent, the test settles first; an earlier check could pass
 * only because the request had not gone out yet.
 */
#include "platform/core/task_launcher.h"
#include "support/core/await.h"
#include "support/core/order_details_fixture.h"
#include "support/core/sent_lines.h"
#include "support/core/test_registry.h"
#include "till_world.h"

#include <QTest>

using till::TillWorld;

// Makes the optional known to Qt's meta-type system, through which addColumn and QFETCH carry the
// preset column.
Q_DECLARE_METATYPE(std::optional<OrderTypes>)

namespace {

// Gives the type as the text the data rows hold, such as "take_away", so that a failed comparison
// prints two readable strings.
QString tillStartTypeName(OrderTypes type) {
    return OrderTypesX::value(type);
}

} // namespace

// The start of the till: who is signed in chooses the type, payment and branch; the first loads
// and the order to edit.
class TillStartTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TillWorld> world_;

private Q_SLOTS:
    void init() { world_ = std::make_unique<TillWorld>(); }
    void cleanup() { world_.reset(); }

    // Payment follows the type in these rows: delivery goes with cash_on_delivery, take_away with
    // cash. A cashier alone gets take_away even with a delivery preset, while a cashier who is
    // also in the call center starts on delivery unless a preset says otherwise.
    void startsForWhoIsSignedIn_data() {
        QTest::addColumn<QString>("who");
        QTest::addColumn<std::optional<OrderTypes>>("preset");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("payment");
        QTest::addColumn<qint64>("branch");
        const std::optional<OrderTypes> none;
        const std::optional<OrderTypes> takeaway = OrderTypes::takeaway;
        QTest::newRow("owner") << "owner" << none << "delivery"
                               << "cash_on_delivery" << qint64(2);
        QTest::newRow("callcenter") << "callcenter" << none << "delivery"
                                    << "cash_on_delivery" << qint64(3);
        QTest::newRow("cashier") << "cashier" << none << "take_away"
                                 << "cash" << qint64(3);
        QTest::newRow("both") << "cashier,callcenter" << none << "delivery"
                              << "cash_on_delivery" << qint64(3);
        QTest::newRow("both, preset") << "cashier,callcenter" << takeaway << "take_away"
                                      << "cash" << qint64(3);
        QTest::newRow("supervisor, preset") << "supervisor" << takeaway << "take_away"
                                            << "cash" << qint64(3);
        QTest::newRow("cashier, delivery preset")
            << "cashier" << std::optional(OrderTypes::delivery) << "take_away"
            << "cash" << qint64(3);
    }
    // An employee works in branch 3 of [2, 3]; the owner takes the first branch.
    void startsForWhoIsSignedIn() {
        QFETCH(QString, who);
        QFETCH(std::optional<OrderTypes>, preset);
        QFETCH(QString, type);
        QFETCH(QString, payment);
        QFETCH(qint64, branch);
        std::optional<NewOrderParams> params;
        if (preset)
            params = NewOrderParams{.orderId = std::nullopt, .orderType = preset};
        // Branch 3 is passed in every row, the owner's included, so the owner's expected 2 shows
        // that this number does not decide the owner's branch.
        NewOrderController& till = world_->open(who, params, till::kRestaurantConfig, 3);
        QCOMPARE(tillStartTypeName(till.orderType()), type);
        QCOMPARE(PaymentMethodExtension::paymentMethod(till.paymentMethod()), payment);
        // Type and payment are compared before this call, as they have to be set once open()
        // returns; the branch is picked from a list that must load first.
        QVERIFY(TillWorld::settle());
        QVERIFY(till.selectedRestaurant());
        QCOMPARE(*till.selectedRestaurant()->id, branch);
    }

    // The three chains and what they ask for; the first category is shown for the branch.
    void firstLoads() {
        NewOrderController& till =
            world_->open(QStringLiteral("cashier"), std::nullopt, till::kRestaurantConfig, 3);
        QVERIFY(TillWorld::settle());
        QStringList sent = pos::test::sentLines(world_->backend);
        // The chains may interleave, so sorting keeps the comparison free of the order of sending.
        // Comparing the whole list also catches a request that is extra or sent twice.
        sent.sort();
        QCOMPARE(sent, (QStringList{
                           "GET v1/vendor/categories?parent_id&key&is_pos=1",
                           "GET v1/vendor/categories?parent_id=7",
                           "GET v1/vendor/master/get?type=unit&key&code&active=1&parent_id",
                           "GET v1/vendor/pos/master-data?key=dining_table&available",
                           "GET v1/vendor/pos/master-data?key=waiter&available",
                           "GET v1/vendor/pos/restaurants",
                           "GET v1/vendor/product/products/7?key&restaurant_id&barcoded&"
                           "category_id=7&status=1&stock_intiated&page=1",
                           "GET v1/vendor/zones/list",
                       }));
        QCOMPARE(till.selectedCategoryId(), OptInt(7));
        QCOMPARE(till.selectedSubCategoryId(), OptInt(7));
        QCOMPARE(till.zones().size(), size_t(2));
        QCOMPARE(till.tables().size(), size_t(2));
        QCOMPARE(till.waiters().size(), size_t(2));
        QCOMPARE(till.units().size(), size_t(1));
        QVERIFY(!till.isMealsLoading());
        QVERIFY(world_->dialogs.alerts.isEmpty());
        // The branch chosen meanwhile is the one a later load (a branch change) asks for.
        world_->backend.clearRequests();
        // The record was just cleared, so front() below is a request of this reload. The first
        // products request had a restaurant_id without a value; with branch 3 chosen it becomes
        // restaurant_id=3, and the branches are not asked for again.
        pos::test::await(till.getData());
        QVERIFY(TillWorld::settle());
        QVERIFY(world_->backend.requestsTo(till::kBranches).empty());
        QCOMPARE(world_->backend.requestsTo(till::kProducts7).front().rawQuery,
                 QByteArray(
                     "key&restaurant_id=3&barcoded&category_id=7&status=1&stock_intiated&page=1"));
    }

    // Without categories nothing further is asked: no branches, no products.
    void noCategories() {
        world_->backend.reply("GET", till::kCategories, 200, "[]");
        NewOrderController& till = world_->open();
        QVERIFY(TillWorld::settle());
        QVERIFY(world_->backend.requestsTo(till::kBranches).empty());
        QVERIFY(world_->backend.requestsTo(till::kProducts7).empty());
        QVERIFY(!till.selectedCategoryId());
    }

    // The cashier's row patches nothing, so there the refusal turns on who is signed in. In the
    // last row the first product reads well and the second has an array for food_details: one bad
    // product refuses the whole edit instead of dropping its line.
    void refusedEdits_data() {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QByteArray>("patch");
        QTest::newRow("inactive") << "owner" << QByteArray(R"({"active": 0})");
        QTest::newRow("cash collected") << "owner" << QByteArray(R"({"cash_collected": 1})");
        QTest::newRow("delivery for a cashier") << "cashier" << QByteArray("{}");
        QTest::newRow("a product that does not read") << "owner" << QByteArray(R"({"details": [
                {"food_details": {"id": 1, "name": "A"}, "price": 10, "quantity": 1},
                {"food_details": [1, 2], "price": 10, "quantity": 1}]})");
    }
    // The screen closes with the alert, and nothing of the order is kept or sent.
    void refusedEdits() {
        QFETCH(QString, who);
        QFETCH(QByteArray, patch);
        world_->backend.reply("GET", till::kOrderDetails, 200,
                              pos::test::orderDetailsReply(patch.constData()));
        world_->open(who, NewOrderParams{.orderId = 40, .orderType = std::nullopt});
        QTRY_COMPARE(TillWorld::routes(), QStringList{"/home"});
        QCOMPARE(world_->dialogs.alertLines(), QStringList{"Error: لا يمكن تعديل الطلب"});
        QVERIFY(TillWorld::settle());
        QVERIFY(world_->backend.requestsTo(till::kPlaceOrder).empty());
        // The client search is absent too, so the refusal has to come before that step of the
        // edit.
        QVERIFY(world_->backend.requestsTo(till::kCustomers).empty());
    }

    // The unit price is the total less the add-ons, divided by the quantity, less the option: 30 /
    // 2 - 5 = 10, and (38 - 4) / 2 - 5 = 12. An option price of "x" counts as 0 but the option
    // stays, giving 15. A quantity of 0 gives 0 instead of a division by zero. An option price
    // that is a JSON number drops the option, so the full 30 remains.
    void rebuiltLines_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<double>("unitPrice");
        QTest::addColumn<int>("options");
        QTest::newRow("numeric option") << QByteArray(R"("price": 30, "quantity": 2,
                             "variation": [{"label": "L", "optionPrice": "5"}])")
                                        << 10.0 << 1;
        QTest::newRow("option that is no number") << QByteArray(R"("price": 30, "quantity": 2,
                             "variation": [{"label": "L", "optionPrice": "x"}])")
                                                  << 15.0 << 1;
        QTest::newRow("add-on charged once") << QByteArray(R"("price": 38, "quantity": 2,
                             "variation": [{"label": "L", "optionPrice": "5"}],
                             "add_ons": [{"id": 3, "name": "Cheese", "price": 4, "qty": 1}])")
                                             << 12.0 << 1;
        QTest::newRow("quantity 0") << QByteArray(R"("price": 30, "quantity": 0)") << 0.0 << 0;
        QTest::newRow("option price not a text") << QByteArray(R"("price": 30, "quantity": 1,
                             "variation": [{"label": "L", "optionPrice": 5}])")
                                                 << 30.0 << 0;
    }
    // The reply's price is the line's total: the unit price is what is left per unit.
    void rebuiltLines() {
        QFETCH(QByteArray, line);
        QFETCH(double, unitPrice);
        QFETCH(int, options);
        // Each row supplies the tail of one product's object, so it has to start with a member and
        // leave the closing brackets to this text.
        const QByteArray patch = R"({"order_type": "take_away", "details": [{"food_details":
            {"id": 12, "name": "Burger"}, )" +
                                 line + "}]}";
        world_->backend.reply("GET", till::kOrderDetails, 200,
                              pos::test::orderDetailsReply(patch.constData()));
        NewOrderController& till =
            world_->open(QStringLiteral("owner"), NewOrderParams{.orderId = 40, .orderType = {}});
        QTRY_COMPARE(till.cart.rows().size(), size_t(1));
        QCOMPARE(till.cart.rows().front()->price, unitPrice);
        QCOMPARE(int(till.cart.rows().front()->values.size()), options);
        // An owner's new order would start on delivery with cash on delivery; the edited order's
        // own type takes its place, and the payment is cash.
        QCOMPARE(tillStartTypeName(till.orderType()), QStringLiteral("take_away"));
        QCOMPARE(till.paymentMethod(), PaymentMethod::cash);
    }

    // An unchanged edit sends the line's total as it came.
    void unchangedEditKeepsTheTotal() {
        // Loading turns the total of 38 into a unit price of 12, and sending has to build it up
        // again: (12 + 5) x 2 + 4 = 38. Charging the add-on per unit would give 42.
        world_->backend.reply(
            "GET", till::kOrderDetails, 200,
            pos::test::orderDetailsReply(R"({"order_type": "take_away", "details": [{
                "food_details": {"id": 12, "name": "Burger"}, "price": 38, "quantity": 2,
                "variation": [{"label": "L", "optionPrice": "5"}],
                "add_ons": [{"id": 3, "name": "Cheese", "price": 4, "qty": 1}]}]})"));
        NewOrderController& till =
            world_->open(QStringLiteral("owner"), NewOrderParams{.orderId = 40, .orderType = {}});
        QTRY_COMPARE(till.cart.rows().size(), size_t(1));
        QVERIFY(TillWorld::settle());
        world_->backend.reply("POST", till::kPlaceOrder, 200, R"({"order_id": 40})");
        // Starts the placing without waiting for its end, so the sent form is polled for below.
        pos::launch(till.placeOrder(), "placing");
        QVERIFY(world_->backend.waitForRequests(1));
        QTRY_VERIFY(world_->lastForm(till::kPlaceOrder).contains("cart[0][price]=38.0"));
    }

    void matchesTableWaiterAndBranch_data() {
        QTest::addColumn<bool>("listsFirst");
        QTest::newRow("lists before the order") << true;
        QTest::newRow("lists after the order") << false;
    }
    // Whichever comes last, the edited order's table, waiter and branch are chosen; its note and
    // schedule are kept; of the clients sharing its number, its own.
    void matchesTableWaiterAndBranch() {
        QFETCH(bool, listsFirst);
        // The hour and minute in schedule_at have no leading zeros; 9:5:00 still has to be read as
        // 09:05.
        const QByteArray order = pos::test::orderDetailsReply(
            R"({"order_type": "pos", "table_id": 4, "waiter_id": 2, "restaurant_id": 3,
                "user_id": 9, "order_note": "no onions", "schedule_at": "2024-05-01 9:5:00"})");
        // Only one side is delayed: the order's reply when the lists come first, otherwise the
        // replies with tables, waiters and branches. The matching thus has to work from either
        // arrival.
        const int slow = 300;
        world_->backend.reply("GET", till::kOrderDetails,
                              {200, order, "application/json", listsFirst ? slow : 0});
        if (!listsFirst) {
            world_->scriptTablesAndWaiters(slow);
            world_->backend.reply(
                "GET", till::kBranches,
                {200, R"({"data": [{"id": 2}, {"id": 3}]})", "application/json", slow});
        }
        // Both clients have the same phone, and the order's user_id of 9 belongs to the second, so
        // taking the first result would fail. The raw string needs its json delimiter because the
        // texts contain a closing bracket followed by a quote, which would end a plain one.
        world_->backend.reply("GET", till::kCustomers, 200,
                              R"json([{"id": 8, "text": "A (0101)", "f_name": "A", "phone": "0101"},
              {"id": 9, "text": "B (0101)", "f_name": "B", "phone": "0101"}])json");
        NewOrderController& till =
            world_->open(QStringLiteral("owner"), NewOrderParams{.orderId = 40, .orderType = {}});
        QVERIFY(TillWorld::settle());
        // Confirms that all three are present before the lines below dereference them.
        QTRY_VERIFY(till.selectedTable() && till.selectedWaiter() && till.selectedRestaurant());
        QCOMPARE(*till.selectedTable()->id, qint64(4));
        QCOMPARE(*till.selectedWaiter()->id, qint64(2));
        QCOMPARE(*till.selectedRestaurant()->id, qint64(3));
        QCOMPARE(till.notes, OptText(QStringLiteral("no onions")));
        QVERIFY(till.isScheduled());
        QCOMPARE(till.scheduleDate().date(), QDate(2024, 5, 1));
        QCOMPARE(till.scheduleTime(), QTime(9, 5));
        QVERIFY(till.selectedCustomer());
        QCOMPARE(*till.selectedCustomer()->id, qint64(9));
        QVERIFY(!till.isCustomerLoading());
    }

    // The edit's client search that finds nobody still ends the waiting.
    void clientNotFound() {
        world_->backend.reply("GET", till::kOrderDetails, 200, pos::test::orderDetailsReply());
        NewOrderController& till =
            world_->open(QStringLiteral("owner"), NewOrderParams{.orderId = 40, .orderType = {}});
        // Waits until the search has gone out, because a till that had not begun searching would
        // also show no client and no loading.
        QTRY_VERIFY(!world_->backend.requestsTo(till::kCustomers).empty());
        QVERIFY(TillWorld::settle());
        QVERIFY(!till.isCustomerLoading());
        QVERIFY(!till.selectedCustomer());
        QCOMPARE(world_->backend.requestsTo(till::kCustomers).front().rawQuery,
                 QByteArray("search=01012345678"));
    }
};

POS_TEST(TillStartTest)

#include "till_start_test.moc"
