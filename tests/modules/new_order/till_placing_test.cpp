/*
 * Checks what the order controller sends when an order is placed and what it does with the answer.
 * TillBodyTest compares the form of the place-order request; TillPlacingTest follows the alerts,
 * the routes and the requests that come after. Both open a settled till in a new TillWorld, fill
 * the cart and the selections directly, and set the backend's reply before placeOrder() wherever
 * one is expected. Tests that need only the end result await the call; those that act or watch
 * while it runs launch it and then poll. The world's backend and dialogs record what happened, and
 * the checks read those records.
 */
#include "app/data/online/api_request.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/core/task_launcher.h"
#include "support/core/await.h"
#include "support/core/order_details_fixture.h"
#include "support/core/printing_fixture.h"
#include "support/core/test_registry.h"
#include "till_world.h"

#include <QTest>
#include <nlohmann/json.hpp>

using till::TillWorld;

namespace {

// A take-away line of product 5 at 20 × 2.
void tillPlacingAddBurgers(NewOrderController& till) {
    // The line has no unit, add-ons, variation values or note, so the bodies built from it show
    // what is sent when these are missing. It replaces the rows instead of adding to them, which
    // keeps the line at index 0 and the sub-total at 20 × 2 = 40.
    till.cart.setRows({std::make_shared<SelectedMealModel>(
        TillWorld::meal(), Number(2), 20.0, std::nullopt, std::vector<AddOns>{},
        std::vector<std::optional<Values>>{}, std::nullopt)});
}

} // namespace

// The bodies the till sends, field by field and in order.
class TillBodyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TillWorld> world_;

private Q_SLOTS:
    void init() { world_ = std::make_unique<TillWorld>(); }
    void cleanup() { world_.reset(); }

    void newTakeAwayOrder() {
        // Neither the order type nor the payment is set in this test: take_away and cash are what
        // the cashier's till opens with.
        NewOrderController& till = world_->openSettled(QStringLiteral("cashier"));
        tillPlacingAddBurgers(till);
        till.selectedRestaurant.set(
            RestaurantModel{.id = 3, .name = {}, .stockId = {}, .damageStockId = {}});
        world_->backend.reply("POST", till::kPlaceOrder, 200, R"({"order_id": 501})");
        pos::test::await(till.placeOrder());
        // The whole form is compared in order, so an extra, missing or moved field fails. The tax
        // is 14 % of 40 = 5.60 and take-away has no service charge, so 45.60 is paid. The line's
        // price is the sum for its quantity, 20 × 2 = 40.0, not the unit price. Much of what isn't
        // chosen goes out as an empty string, but the unit becomes 1, the variation "--" at 0 and
        // the user 0.
        QCOMPARE(world_->lastForm(till::kPlaceOrder), (QStringList{"paid_amount=45.60",
                                                                   "total_tax_amount=5.60",
                                                                   "partially_paid_amount=",
                                                                   "payment_method=cash",
                                                                   "restaurant_id=3",
                                                                   "cart[0][food_id]=5",
                                                                   "cart[0][unit_id]=1",
                                                                   "cart[0][variation][name]=--",
                                                                   "cart[0][variation][price]=0",
                                                                   "cart[0][price]=40.0",
                                                                   "cart[0][quantity]=2",
                                                                   "cart[0][notes]=",
                                                                   "order_type=take_away",
                                                                   "order_status=",
                                                                   "active=1",
                                                                   "delivery_address_id=",
                                                                   "schedule_at=",
                                                                   "notes=",
                                                                   "order_id=",
                                                                   "table_id=",
                                                                   "waiter_id=",
                                                                   "order_note=",
                                                                   "calculations[sub_total]=40.00",
                                                                   "calculations[taxes]=5.60",
                                                                   "calculations[service]=0.00",
                                                                   "calculations[total]=45.60",
                                                                   "calculations[delivery]=0.00",
                                                                   "calculations[discount]=0.0",
                                                                   "user_id=0"}));
    }

    // An edit sends its id and none of the new order's status keys; each add-on goes out once
    // under the repeated name and once in full.
    void editWithAddOns() {
        NewOrderController& till = world_->openSettled(QStringLiteral("owner"));
        // The id alone makes handledOrderData() build the edit's body: it leaves out order_status,
        // active and notes, and puts calculations before order_id, where the new order's form has
        // it near the end.
        till.orderId = 77;
        till.orderType.set(OrderTypes::pos);
        AddOns cheese{
            .id = 3, .name = QStringLiteral("Cheese"), .price = 4.0, .status = 1, .qty = 2};
        // The sauce has nothing but a name, which shows how missing values are sent: in the short
        // lists its id and its quantity become 1, in the full add_ons entry they stay empty.
        AddOns sauce{.id = std::nullopt,
                     .name = QStringLiteral("Sauce"),
                     .price = std::nullopt,
                     .status = std::nullopt,
                     .qty = std::nullopt};
        // The price expected below is 20 for the meal, 5 + 7 for the two values and 4 × 2 for the
        // cheese, 40.0 in all; the sauce has no price and adds nothing. Both values count in the
        // price, but only the first, L at 5, is named in the variation.
        till.cart.setRows({std::make_shared<SelectedMealModel>(
            TillWorld::meal(), Number(1), 20.0,
            MasterCodeModel{
                .id = 9, .code = {}, .name = {}, .active = 0, .parentId = 0, .value = {}},
            std::vector{cheese, sauce},
            std::vector<std::optional<Values>>{Values{QStringLiteral("L"), QStringLiteral("5")},
                                               Values{QStringLiteral("M"), QStringLiteral("7")}},
            QStringLiteral("hot"))});
        // ordered_json keeps the order in which keys were inserted; a plain nlohmann::json would
        // sort them by name and hide a moved key. The body is read before placing, because a
        // stored order makes a restaurant's till go home.
        const nlohmann::ordered_json body = till.handledOrderData();
        QStringList keys;
        for (const auto& [key, value] : body.items())
            keys << QString::fromStdString(key);
        QCOMPARE(keys, (QStringList{"paid_amount", "total_tax_amount", "partially_paid_amount",
                                    "payment_method", "restaurant_id", "cart", "order_type",
                                    "delivery_address_id", "calculations", "order_id", "table_id",
                                    "waiter_id", "schedule_at", "order_note", "user_id"}));
        QCOMPARE(body["order_id"].get<int>(), 77);
        world_->backend.reply("POST", till::kPlaceOrder, 200, R"({"order_id": 77})");
        pos::test::await(till.placeOrder());
        QStringList cart;
        for (const QString& line : world_->lastForm(till::kPlaceOrder))
            if (line.startsWith(QStringLiteral("cart[0]")))
                cart << line;
        // Repeated names appear once per add-on in the order of the add-ons, so ids 3 and 1 pair
        // with quantities 2 and 1 by position. A changed order in one list alone would give an
        // add-on the wrong quantity.
        QCOMPARE(cart, (QStringList{"cart[0][food_id]=5",
                                    "cart[0][unit_id]=9",
                                    "cart[0][variation][label]=L",
                                    "cart[0][variation][optionPrice]=5",
                                    "cart[0][price]=40.0",
                                    "cart[0][quantity]=1",
                                    "cart[0][add_on_ids]=3",
                                    "cart[0][add_on_ids]=1",
                                    "cart[0][add_ons][0][id]=3",
                                    "cart[0][add_ons][0][name]=Cheese",
                                    "cart[0][add_ons][0][price]=4.0",
                                    "cart[0][add_ons][0][created_at]=",
                                    "cart[0][add_ons][0][updated_at]=",
                                    "cart[0][add_ons][0][restaurant_id]=",
                                    "cart[0][add_ons][0][qty]=2",
                                    "cart[0][add_ons][0][status]=1",
                                    "cart[0][add_ons][1][id]=",
                                    "cart[0][add_ons][1][name]=Sauce",
                                    "cart[0][add_ons][1][price]=",
                                    "cart[0][add_ons][1][created_at]=",
                                    "cart[0][add_ons][1][updated_at]=",
                                    "cart[0][add_ons][1][restaurant_id]=",
                                    "cart[0][add_ons][1][qty]=",
                                    "cart[0][add_ons][1][status]=",
                                    "cart[0][add_on_qtys]=2",
                                    "cart[0][add_on_qtys]=1",
                                    "cart[0][notes]=hot"}));
    }

    void fallbacks_data() {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QStringList>("expected");
        // The payment isn't set by the test: cash_on_delivery comes with the delivery type. The
        // empty client and address models give 0 for both ids, and a till with no restaurant
        // selected sends restaurant 1.
        QTest::newRow("delivery without address")
            << "delivery"
            << QStringList{"restaurant_id=1", "delivery_address_id=0", "user_id=0",
                           "payment_method=cash_on_delivery"};
        // The day comes from scheduleDate and the time from scheduleTime; the 20:00 inside
        // scheduleDate is ignored. Hours and minutes aren't padded, so 9:05 goes out as 9:5:00.
        QTest::newRow("scheduled at 9:05")
            << "scheduled" << QStringList{"schedule_at=2024-05-01 9:5:00"};
        // This row has no branch in fallbacks(): the market configuration alone turns the empty
        // order_status and active=1 of a restaurant's order into delivered and 0.
        QTest::newRow("market") << "market" << QStringList{"order_status=delivered", "active=0"};
        // Table and waiter are sent although the type is delivery. The client's id 8 becomes
        // user_id, and the address, chosen but without an id, gives 0.
        QTest::newRow("client, table and waiter")
            << "chosen"
            << QStringList{"table_id=4", "waiter_id=2", "user_id=8", "delivery_address_id=0"};
    }
    void fallbacks() {
        QFETCH(QString, setUp);
        QFETCH(QStringList, expected);
        NewOrderController& till = world_->openSettled(
            QStringLiteral("owner"), std::nullopt,
            setUp == QLatin1String("market") ? till::kMarketConfig : till::kRestaurantConfig);
        tillPlacingAddBurgers(till);
        till.selectedRestaurant.set(std::nullopt);
        till.orderType.set(OrderTypes::takeaway);
        if (setUp == QLatin1String("delivery")) {
            till.orderType.set(OrderTypes::delivery);
            till.selectedCustomer.set(CustomerSearchModel{});
            till.selectedAddress.set(CustomerAddressModel{});
        } else if (setUp == QLatin1String("scheduled")) {
            till.isScheduled.set(true);
            till.scheduleDate.set(QDateTime(QDate(2024, 5, 1), QTime(20, 0)));
            till.scheduleTime.set(QTime(9, 5));
        } else if (setUp == QLatin1String("chosen")) {
            till.orderType.set(OrderTypes::delivery);
            till.selectedCustomer.set(
                CustomerSearchModel{.id = 8, .text = {}, .fName = {}, .phone = {}});
            till.selectedAddress.set(CustomerAddressModel{});
            till.selectedTable.set(till.tables().front());
            till.selectedWaiter.set(till.waiters().front());
        }
        world_->backend.reply("POST", till::kPlaceOrder, 200, R"({"order_id": 501})");
        pos::test::await(till.placeOrder());
        const QStringList sent = world_->lastForm(till::kPlaceOrder);
        for (const QString& line : expected)
            QVERIFY2(sent.contains(line), qPrintable(line + " in " + sent.join(' ')));
    }
};

// Placing: once per press, what the user is told, and what follows a stored order.
class TillPlacingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TillWorld> world_;

private Q_SLOTS:
    void init() { world_ = std::make_unique<TillWorld>(); }
    void cleanup() { world_.reset(); }

    void incompleteOrder() {
        NewOrderController& till = world_->openSettled(QStringLiteral("owner"));
        tillPlacingAddBurgers(till);
        // Delivery with no client and no address chosen is what makes the order incomplete. Cash
        // is set after the type, so it isn't the change of type that replaces it; it has become
        // cashOnDelivery by the time placeOrder() ends, though nothing was sent.
        till.orderType.set(OrderTypes::delivery);
        till.paymentMethod.set(PaymentMethod::cash);
        pos::test::await(till.placeOrder());
        QCOMPARE(world_->dialogs.alertLines(), QStringList{"Error: يوجد بيانات غير مكتملة"});
        QCOMPARE(till.paymentMethod(), PaymentMethod::cashOnDelivery);
        QVERIFY(world_->backend.requestsTo(till::kPlaceOrder).empty());
    }

    // Two ways to end without a stored order: an answer with status 500 and no order_id, and a
    // connection that is never made. The user must be told the same in both; only the count of
    // requests differs, 1 against 0.
    void refusedOrder_data() {
        QTest::addColumn<bool>("unsent");
        QTest::newRow("no order id") << false;
        QTest::newRow("refused connection") << true;
    }
    // The support alert, the cart as it was and the till ready to try again. (A lost reply is
    // no refusal: see the unknown outcomes' table.)
    void refusedOrder() {
        QFETCH(bool, unsent);
        NewOrderController& till = world_->openSettled(QStringLiteral("owner"));
        tillPlacingAddBurgers(till);
        till.orderType.set(OrderTypes::takeaway);
        if (unsent) {
            pos::test::useUnreachableApi();
            ApiRequest::createSignedInClient(QStringLiteral("token"));
        } else {
            world_->backend.reply("POST", till::kPlaceOrder, 500, R"({"message": "x"})");
        }
        pos::test::await(till.placeOrder(true));
        QVERIFY(TillWorld::settle());
        QCOMPARE(world_->backend.requestsTo(till::kPlaceOrder).size(), size_t(unsent ? 0 : 1));
        QCOMPARE(world_->dialogs.alertLines(),
                 QStringList{"Error: حدث خطأ ما, من فضلك تواصل مع الدعم"});
        QCOMPARE(till.cart.rows().size(), size_t(1));
        QVERIFY(!till.isLoading());
        QVERIFY(world_->backend.requestsTo(till::kOrderDetails).empty());
        QCOMPARE(TillWorld::routes(), (QStringList{"/home", "/new-order"}));
    }

    // Presses while the order is on its way send nothing more, and the cart stays as sent.
    void oneOrderPerPress() {
        NewOrderController& till = world_->openSettled(QStringLiteral("owner"));
        tillPlacingAddBurgers(till);
        till.orderType.set(OrderTypes::takeaway);
        world_->backend.reply("POST", till::kPlaceOrder,
                              {200, R"({"order_id": 501})", "application/json", 300});
        // launch() returns while the order is still on its way, so the later presses meet a till
        // that is sending; await() would finish the first order before the second press began.
        pos::launch(till.placeOrder(), "first press");
        pos::launch(till.placeOrder(), "second press");
        pos::launch(till.placeOrder(), "third press");
        QVERIFY(till.isLoading());
        // Adding, removing and emptying are tried straight after the presses, without returning to
        // the event loop, so the reply can't have been handled yet. The cart must keep its one
        // row, or it would no longer match the order being stored.
        till.selectMeal(TillWorld::meal());
        const CartLine line = till.cart.rows().front();
        till.removeMealFromCart(line);
        till.unsetData();
        QCOMPARE(till.cart.rows().size(), size_t(1));
        // Five calls follow the first press but only three alerts are counted, so a call can be
        // refused without a message.
        QCOMPARE(world_->dialogs.alerts.size(), 3);
        QCOMPARE(world_->dialogs.alerts.first().message,
                 QStringLiteral("جاري ارسال الطلب، انتظر قليلا"));
        QTRY_COMPARE(TillWorld::routes(), QStringList{"/home"});
        QCOMPARE(world_->backend.requestsTo(till::kPlaceOrder).size(), size_t(1));
    }

    void printsTheStoredOrder_data() {
        QTest::addColumn<bool>("printerFails");
        QTest::newRow("printed") << false;
        QTest::newRow("print fails") << true;
    }
    // The stored order is read again, marked and printed; the board reloads and the till goes
    // home. A failed print names the order that was stored.
    void printsTheStoredOrder() {
        QFETCH(bool, printerFails);
        printing::CaptureFolder capture;
        NewOrderController& till = world_->openSettled(QStringLiteral("owner"));
        tillPlacingAddBurgers(till);
        till.orderType.set(OrderTypes::takeaway);
        world_->backend.reply("POST", till::kPlaceOrder, 200, R"({"order_id": 501})");
        // The failing row needs no broken printer: its details reply holds only the order's id,
        // which isn't enough to print. The place-order reply is the same in both rows, so the
        // order counts as stored either way.
        if (printerFails)
            world_->backend.reply("GET", till::kOrderDetails, 200, R"({"order": {"id": 501}})");
        else
            world_->backend.reply("GET", till::kOrderDetails, 200,
                                  pos::test::orderDetailsReply(R"({"id": 501})"));
        pos::launch(till.placeOrder(true), "placing");
        QTRY_COMPARE(TillWorld::routes(), QStringList{"/home"});
        QVERIFY(TillWorld::settle());
        QStringList sent;
        for (const auto& request : world_->backend.requests())
            sent << QString::fromLatin1(request.method) + ' ' + request.path +
                        (request.rawQuery.isEmpty() ? QString()
                                                    : '?' + QString::fromLatin1(request.rawQuery));
        // Three requests here against four below: when the print fails, the PUT that updates the
        // order's status is left out, while the board is still reloaded. The query of all-orders
        // is copied from the recorded request, so its content isn't tested here.
        if (printerFails) {
            QCOMPARE(
                sent,
                (QStringList{
                    "POST v1/vendor/pos/place-order", "GET v1/vendor/order-details?order_id=501",
                    "GET v1/vendor/all-orders?" +
                        QString::fromLatin1(
                            world_->backend.requestsTo(till::kAllOrders).front().rawQuery)}));
            QCOMPARE(world_->dialogs.alertLines(),
                     QStringList{"Error: تم حفظ الطلب رقم 501، تعذرت الطباعة"});
            QVERIFY(capture.files().isEmpty());
        } else {
            QCOMPARE(sent.size(), 4);
            QCOMPARE(sent[0], QStringLiteral("POST v1/vendor/pos/place-order"));
            QCOMPARE(sent[1], QStringLiteral("GET v1/vendor/order-details?order_id=501"));
            QCOMPARE(sent[2], QStringLiteral("PUT v1/vendor/update-order-status"));
            QVERIFY(sent[3].startsWith(QStringLiteral("GET v1/vendor/all-orders")));
            QCOMPARE(capture.files().size(), 1);
            QVERIFY(world_->dialogs.alerts.isEmpty());
        }
    }

    // A market cashier keeps working on the emptied till.
    void marketCashierStays() {
        // Unlike the owner's restaurant till above, this one neither goes home nor reloads the
        // board: the same page stays open with an empty cart, ready for the next order.
        NewOrderController& till =
            world_->openSettled(QStringLiteral("cashier"), std::nullopt, till::kMarketConfig);
        tillPlacingAddBurgers(till);
        world_->backend.reply("POST", till::kPlaceOrder, 200, R"({"order_id": 501})");
        pos::test::await(till.placeOrder());
        QVERIFY(till.cart.rows().empty());
        QCOMPARE(TillWorld::routes(), (QStringList{"/home", "/new-order"}));
        QVERIFY(world_->backend.requestsTo(till::kAllOrders).empty());
    }

    // Leaving while the order is on its way: the late reply finds nobody and changes nothing.
    void leftWhileSending() {
        NewOrderController& till = world_->openSettled(QStringLiteral("owner"));
        tillPlacingAddBurgers(till);
        till.orderType.set(OrderTypes::takeaway);
        world_->backend.reply("POST", till::kPlaceOrder,
                              {200, R"({"order_id": 501})", "application/json", 200});
        pos::launch(till.placeOrder(true), "placing");
        // The order must have reached the backend before the page is left; going back sooner could
        // drop it unsent, and there would be no late reply to test.
        QVERIFY(world_->backend.waitForRequests(1));
        pos::RouteStack::instance().back();
        QVERIFY(TillWorld::settle());
        // Waits until the reply has gone out. Without it the checks below could pass just because
        // the answer was still to come. Printing was asked for, so an order-details request would
        // be the first sign that the reply was acted on.
        QVERIFY(world_->backend.waitUntilAnswered());
        QCOMPARE(TillWorld::routes(), QStringList{"/home"});
        QVERIFY(world_->backend.requestsTo(till::kOrderDetails).empty());
        QVERIFY(world_->dialogs.alerts.isEmpty());
    }
};

POS_TEST(TillBodyTest)
POS_TEST(TillPlacingTest)

#include "till_placing_test.moc"
