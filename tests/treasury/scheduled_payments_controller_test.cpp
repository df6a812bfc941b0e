#include "app/data/online/api_request.h"
#include "app/modules/scheduled_payments/scheduled_payments_controller.h"
#include "platform/core/task_launcher.h"
#include "support/core/await.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "treasury_world.h"

#include <QTest>
#include <memory>

using namespace treasury;

namespace {

const QString kPayments = QStringLiteral("v1/vendor/pos/scheduled-payments");
const QString kStore = QStringLiteral("v1/vendor/pos/add-scheduled-payment");
const QString kCustomers = QStringLiteral("v1/vendor/pos/customers");
const QString kPaymentsToday = "GET " + kPayments +
                               "?transaction_ref&user_id&order_id&from_date=2024-03-05&"
                               "to_date=2024-03-05&is_paid";
const QString kMarketOrdersToday = QStringLiteral(
    "GET v1/vendor/all-orders?types[]=take_away&types[]=delivery&statuses[]=pending&"
    "statuses[]=confirmed&statuses[]=processing&statuses[]=picked_up&statuses[]=delivered&"
    "statuses[]=returned&statuses[]=canceled&start_date=2024-03-05&to_date=2024-03-05&"
    "payment_method=scheduled");

QByteArray payment(int id, int orderId, double amount) {
    return QStringLiteral(R"({"id":%1,"order_id":%2,"amount":%3,"payment_status":"unpaid",)"
                          R"("payment_method":"cash","date":"2024-03-05","admin_id":2})")
        .arg(id)
        .arg(orderId)
        .arg(amount)
        .toUtf8();
}

QByteArray paymentsReply(std::initializer_list<QByteArray> payments) {
    return R"({"status":true,"data":)" + list(payments) + "}";
}

struct Screen {
    explicit Screen(TreasuryWorld& world, std::optional<int> orderId = {})
        : controller(orderId, world.clock) {}
    ScheduledPaymentsController controller;
};

} // namespace

class ScheduledPaymentsControllerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Entering searches today's instalments and scheduled orders; the route's order filters the
    // instalments only.
    void openingSearchesToday() {
        {
            TreasuryWorld world(kMarket);
            Screen s(world);
            s.controller.onInit();
            QVERIFY(!s.controller.isLoading());
            QVERIFY(world.backend.waitForRequests(2));
            QCOMPARE(world.sent(), (QStringList{kPaymentsToday, kMarketOrdersToday}));
        }
        TreasuryWorld world(kMarket);
        Screen s(world, 42);
        s.controller.onInit();
        QVERIFY(world.backend.waitForRequests(2));
        QCOMPARE(world.sent().at(0),
                 "GET " + kPayments +
                     "?transaction_ref&user_id&order_id=42&from_date=2024-03-05&"
                     "to_date=2024-03-05&is_paid");
        QCOMPARE(world.sent().at(1), kMarketOrdersToday);
    }

    // The filters of the row, as the next search sends them.
    void filters() {
        TreasuryWorld world(kMarket);
        world.backend.reply("GET", kCustomers, 200, R"([{"id":9,"text":"Ali 0101"}])");
        Screen s(world, 42);
        auto& c = s.controller;
        c.setOrderFilter(QStringLiteral("abc"));
        QCOMPARE(c.orderId, std::nullopt);
        c.setOrderFilter(QStringLiteral("١٢"));
        QCOMPARE(c.orderId, OptInt(12));
        c.setTransactionRef(QStringLiteral("T"));
        c.setTransactionRef(QString());
        pos::test::await(c.getCustomers(QStringLiteral("0101")));
        c.pickCustomer(0);
        QVERIFY(c.customers().empty());
        c.fromDate.set(QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
        world.backend.clearRequests();
        c.search();
        QVERIFY(world.backend.waitForRequests(2));
        QCOMPARE(world.sent().at(0),
                 "GET " + kPayments +
                     "?transaction_ref=&user_id=9&order_id=12&from_date=2024-03-"
                     "01&to_date=2024-03-05&is_paid");
        QVERIFY(world.sent().at(1).contains("&user_id=9&start_date=2024-03-01&"));
        c.setOrderFilter(QString());
        QCOMPARE(c.orderId, std::nullopt);
    }

    // A tap on an order's number lists its instalments.
    void anOrderNumberListsItsPayments() {
        TreasuryWorld world(kMarket);
        world.backend.replyOnce("GET", "v1/vendor/all-orders",
                                {200, list({order(77, "delivery", 900)})});
        Screen s(world);
        pos::test::await(s.controller.getOrders());
        s.controller.searchType.set(1);
        world.backend.clearRequests();
        s.controller.showOrderPayments(0);
        QVERIFY(world.backend.waitForRequests(2));
        QVERIFY(world.sent().at(0).contains("order_id=77&"));
        QCOMPARE(s.controller.searchType(), 1);
    }

    // "انشاء" then "حفظ" posts the new payment as it stands; a confirmed save closes the dialog
    // and reloads the instalments, a refusal keeps it without a word.
    void savingAPayment() {
        TreasuryWorld world(kMarket);
        world.backend.replyOnce("POST", kStore, {200, R"({"status":false})"});
        Screen s(world);
        auto& c = s.controller;
        pos::test::await(c.storePayment(c.newPayment()));
        QCOMPARE(world.sent(), QStringList{"POST " + kStore});
        QCOMPARE(world.backend.requests()[0].formLines(),
                 (QStringList{"id=0", "order_id=0", "transaction_ref=", "amount=0",
                              "payment_status=unpaid", "payment_method=cash", "date=2024-03-05",
                              "admin_id=", "payment_id="}));
        QCOMPARE(world.dialogs.closedDialogs, 0);
        QVERIFY(world.alerts().isEmpty());

        world.backend.reply("POST", kStore, 200, R"({"status":true})");
        world.backend.clearRequests();
        pos::test::await(c.storePayment(c.newPayment()));
        QCOMPARE(world.dialogs.closedDialogs, 1);
        QVERIFY(world.backend.waitForRequests(2));
        QCOMPARE(world.sent().at(1), kPaymentsToday);
    }

    // "تعديل" marks the listed payment as a change of itself; a second press while one is saved
    // sends nothing.
    void editingAPayment() {
        TreasuryWorld world(kMarket);
        world.backend.reply("GET", kPayments, 200, paymentsReply({payment(17, 42, 250)}));
        world.backend.reply("POST", kStore,
                            {.status = 200, .body = R"({"status":true})", .delayMs = 200});
        Screen s(world);
        auto& c = s.controller;
        pos::test::await(c.getOrderPayments());
        std::optional<OrderPayment> edited = c.editPayment(0);
        QVERIFY(edited);
        QCOMPARE(c.payments().at(0).paymentId, QStringLiteral("17"));
        edited->amount = Number(300);
        c.keepEdits(*edited);
        QCOMPARE(c.payments().at(0).amount.text(), QStringLiteral("300"));
        world.backend.clearRequests();
        auto saving = c.storePayment(*edited);
        QVERIFY(c.isSaving());
        pos::test::await(c.storePayment(*edited));
        pos::test::await(std::move(saving));
        QCOMPARE(world.backend.requests()[0].formLines(),
                 (QStringList{"id=17", "order_id=42", "transaction_ref=", "amount=300",
                              "payment_status=unpaid", "payment_method=cash", "date=2024-03-05",
                              "admin_id=2", "payment_id=17"}));
        QVERIFY(pos::test::waitForRequestsToEnd());
        QCOMPARE(world.sent().count("POST " + kStore), 1);
    }

    // A save that could not be sent keeps the dialog and says so.
    void anUnsentSaveIsTold() {
        TreasuryWorld world(kMarket);
        pos::test::useUnreachableApi();
        ApiRequest::createSignedInClient(QStringLiteral("t0k3n"));
        Screen s(world);
        pos::test::await(s.controller.storePayment(s.controller.newPayment()));
        QCOMPARE(world.dialogs.closedDialogs, 0);
        QCOMPARE(world.alerts(), QStringList{"فشلت العملية!: تعذر حفظ الدفعة"});
        QVERIFY(!s.controller.isSaving());
    }

    // The latest search fills each list, and the latest keystroke the customers found.
    void theLatestRepliesWin() {
        TreasuryWorld world(kMarket);
        world.backend.replyOnce(
            "GET", kPayments,
            {.status = 200, .body = paymentsReply({payment(1, 5, 10)}), .delayMs = 300});
        world.backend.replyOnce("GET", kPayments, {200, paymentsReply({payment(2, 5, 10)})});
        world.backend.replyOnce(
            "GET", kCustomers,
            {.status = 200, .body = R"([{"id":1,"text":"010"}])", .delayMs = 300});
        world.backend.replyOnce("GET", kCustomers, {200, R"([{"id":2,"text":"0101"}])"});
        Screen s(world);
        auto& c = s.controller;
        c.search();
        c.search();
        pos::launch(c.getCustomers(QStringLiteral("010")), "customers");
        pos::launch(c.getCustomers(QStringLiteral("0101")), "customers");
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTest::qWait(50);
        QCOMPARE(c.payments().size(), 1u);
        QCOMPARE(c.payments()[0].id, 2);
        QCOMPARE(c.customers().size(), 1u);
        QCOMPARE(c.customers()[0].id, OptInt(2));
        QVERIFY(world.alerts().isEmpty());
    }

    // The screen leaves while its lists and a save are on their way.
    void leavingWithRequestsInFlight() {
        TreasuryWorld world(kMarket);
        world.backend.setDefaultReply(
            {.status = 200, .body = R"({"status":true})", .delayMs = 200});
        auto c = std::make_unique<ScheduledPaymentsController>(std::nullopt, world.clock);
        c->onInit();
        pos::launch(c->storePayment(c->newPayment()), "saving");
        pos::launch(c->getCustomers(QStringLiteral("0")), "customers");
        QVERIFY(world.backend.waitForRequests(4));
        c.reset();
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTest::qWait(50);
        QVERIFY(world.alerts().isEmpty());
        QCOMPARE(world.dialogs.closedDialogs, 0);
    }
};

POS_TEST(ScheduledPaymentsControllerTest)
#include "scheduled_payments_controller_test.moc"
