#include "app/data/online/api_request.h"
#include "app/modules/create_inventory_transaction/create_inventory_transaction_controller.h"
#include "app/modules/new_order/new_order_controller.h"
#include "app/modules/new_order/widgets/close_shift.h"
#include "app/modules/sales_return/sales_return_controller.h"
#include "app/modules/scheduled_payments/scheduled_payments_controller.h"
#include "app/modules/treasury_review/treasury_review_controller.h"
#include "modules/new_order/till_world.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/task_launcher.h"
#include "support/core/await.h"
#include "support/core/board_fixture.h"
#include "support/core/fake_clock.h"
#include "support/core/picker_backend.h"
#include "support/core/readable_json.h"
#include "support/core/recording_dialogs.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"

#include <QPushButton>
#include <QTest>
#include <memory>

// Named for this file: it shares a unity build with other tests.
namespace unknown_outcomes {

using pos::test::RecordingDialogs;
using pos::test::ScriptedReply;

// How the money request ends.
enum class Ending {
    storedThenDropped,
    heldPastTimeout,
    serverError,
    withoutKey,
    refusedConnection
};

bool isUnknown(Ending ending) {
    return ending == Ending::storedThenDropped || ending == Ending::heldPastTimeout;
}

const QString kPlaceOrder = QStringLiteral("v1/vendor/pos/place-order");
const QString kAllOrders = QStringLiteral("v1/vendor/all-orders");
const QString kCollect = QStringLiteral("v1/vendor/collect-cash");
const QString kPayments = QStringLiteral("v1/vendor/pos/scheduled-payments");
const QString kTransactionDone = QStringLiteral("فشلت العملية!: تعذر حفظ الحركة، حاول مرة أخرى");
const QString kCollectFailed = QStringLiteral("فشلت العملية!: حدثت مشكلة ما, من فضلك تواصل بالدعم");

// Orders 4 and 9, neither collected.
const QByteArray kTwoOrders =
    R"([{"id":4,"order_code":"C4","order_type":"pos","order_amount":100.0,"cash_collected":0,)"
    R"("coupon_discount_amount":0,"total_tax_amount":0},)"
    R"({"id":9,"order_code":"C9","order_type":"pos","order_amount":50.0,"cash_collected":0,)"
    R"("coupon_discount_amount":0,"total_tax_amount":0}])";

// The back office's screens against the fake back-end, signed in as the owner.
struct BackOffice : pos::test::PickerBackend {
    BackOffice()
        : PickerBackend(QStringLiteral(R"({"is_restaurant":1})")) {
        board::signInOwner(*pos::Registry::find<HomeController>());
        backend.setDefaultReply({200, "[]"});
    }

    RecordingDialogs dialogs;
    pos::test::FakeClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 30))};
};

// One button that creates or changes a money or stock record, with what the cashier entered.
struct Action {
    virtual ~Action() = default;
    // Where the screen sends its requests, and what it shows.
    virtual pos::test::FakeBackend& backend() = 0;
    virtual RecordingDialogs& dialogs() = 0;
    // The request that stores the record.
    virtual QString path() const = 0;
    // Its reply when the back-end takes it, and a reply that refuses it.
    virtual QByteArray accepted() const = 0;
    virtual QByteArray refusal() const { return "{}"; }
    // The press, as the cashier makes it (the screen's own question is answered "نعم").
    virtual void press() = 0;
    // What the cashier entered is still there.
    virtual bool kept() const = 0;
    // What the screen has always told of a refusal and of a request that was not sent.
    virtual QStringList toldOfRefusal(Ending) const { return {}; }
    // The list the screen reloads after a success, where it has one.
    virtual QString reloaded() const { return {}; }
    // The alert after an unknown outcome.
    QString unknown;
};

struct BackOfficeAction : Action {
    pos::test::FakeBackend& backend() override { return office.backend; }
    RecordingDialogs& dialogs() override { return office.dialogs; }

    BackOffice office;
};

struct SalesReturn : BackOfficeAction {
    SalesReturn() {
        unknown = QStringLiteral("قد يكون المرتجع قد سُجّل. راجع قائمة الطلبات قبل الإرسال مرة أخرى");
        office.backend.reply("GET", "v1/vendor/order-details", 200, R"({"order": {"id": 77,
            "order_status": "delivered", "details": [{"id": 1, "food_id": 5, "price": 50,
            "quantity": 2, "food_details": {"id": 5, "name": "بيتزا"}}]}})");
        controller.serialController.setText(QStringLiteral("77"));
        pos::test::await(controller.getOrderDetails());
    }
    QString path() const override { return kPlaceOrder; }
    QByteArray accepted() const override { return R"({"order_id":90})"; }
    void press() override { controller.confirmReturn(); }
    bool kept() const override { return controller.returnLines().size() == 1; }

    SalesReturnController controller;
};

struct ClosingTheShift : BackOfficeAction {
    ClosingTheShift() {
        unknown = QStringLiteral(
            "قد تكون الوردية قد أُغلقت. تحقق من ذلك لدى المسؤول قبل الإرسال مرة أخرى");
        shift.inHandController.setText(QStringLiteral("1500"));
    }
    QString path() const override { return QStringLiteral("v1/vendor/pos/close-shift"); }
    QByteArray accepted() const override {
        return R"({"status": true, "data": {"total": 2000, "in_hand": 1500, "settlement": 500,
            "admin_id": 1, "restaurant_id": 1, "vendor_id": 1, "total_order_amount": 1900,
            "total_delivery_amount": 100}})";
    }
    void press() override { shift.findChild<QPushButton*>(QStringLiteral("saveShift"))->click(); }
    bool kept() const override { return shift.inHandController.text() == QLatin1String("1500"); }

    CloseShift shift;
};

struct InventoryTransaction : BackOfficeAction {
    InventoryTransaction() {
        unknown = QStringLiteral(
            "قد تكون الحركة قد حُفظت. راجع قائمة الحركات المخزنية قبل الإرسال مرة أخرى");
        form.units.set({MasterCodeModel::fromJson(pos::test::parsed(
            R"({"id":3,"code":"U3","name":"كرتونة","active":1,"parent_id":1,"value":"12"})"))});
        form.pickProduct(
            MealModel::fromJson(pos::test::parsed(R"({"id":11,"name":"سكر","unit_id":3})")));
        form.quantityController.setText(QStringLiteral("2"));
        form.addItemToDetails();
        form.setBranch(RestaurantModel::fromJson(
            pos::test::parsed(R"({"id":2,"name":"الفرع","stock_id":4})")));
        form.setStore(MasterCodeModel::fromJson(pos::test::parsed(
            R"({"id":4,"code":"S4","name":"المخزن","active":1,"parent_id":0,"value":"1"})")));
        form.setReviewed(true);
    }
    QString path() const override { return QStringLiteral("v1/vendor/inventory/store"); }
    QByteArray accepted() const override { return R"({"status":true,"message":"تم الحفظ"})"; }
    QByteArray refusal() const override { return R"({"status":false,"message":"مرفوض"})"; }
    void press() override { pos::launch(form.store(false), "the transaction"); }
    bool kept() const override { return form.details().size() == 1 && form.isReviewed(); }
    QStringList toldOfRefusal(Ending ending) const override {
        return {ending == Ending::withoutKey ? QStringLiteral("فشلت العملية!: مرفوض")
                                             : kTransactionDone};
    }

    CreateInventoryTransactionController form{InvTransactionTypes::add};
};

// The treasury's two buttons, over a list of orders 4 and 9 (both ticked).
struct Treasury : BackOfficeAction {
    Treasury()
        : review(office.clock) {
        office.backend.reply("GET", kAllOrders, 200, kTwoOrders);
        pos::test::await(review.getOrders());
    }
    QString path() const override { return kCollect; }
    QByteArray accepted() const override { return R"({"message":"Cash collected"})"; }
    QByteArray refusal() const override { return R"({"status":false,"message":"مغلقة"})"; }
    QString reloaded() const override { return kAllOrders; }
    QStringList toldOfRefusal(Ending ending) const override {
        if (ending == Ending::withoutKey)
            return {QStringLiteral("فشلت العملية!: مغلقة")};
        return {ending == Ending::serverError ? QStringLiteral("فشلت العملية!: x")
                                              : kCollectFailed};
    }

    TreasuryReviewController review;
};

struct CollectingCash : Treasury {
    CollectingCash() {
        unknown = QStringLiteral(
            "قد يكون التحصيل قد تم. راجع حالة التحصيل في القائمة قبل الإرسال مرة أخرى");
    }
    void press() override { review.confirmCashCollected(); }
    bool kept() const override { return review.selectedOrderIds() == std::vector<qint64>{4, 9}; }
    QStringList toldOfRefusal(Ending ending) const override {
        // The list is read again either way, and without a connection it fails too.
        if (ending == Ending::refusedConnection)
            return {kCollectFailed, QStringLiteral("فشلت العملية!: تعذر تحميل الطلبات")};
        return Treasury::toldOfRefusal(ending);
    }
};

struct ClosingTheDay : Treasury {
    ClosingTheDay() {
        unknown = QStringLiteral(
            "قد تكون الوردية قد أُغلقت. راجع حالة التحصيل في القائمة قبل الإرسال مرة أخرى");
    }
    void press() override { review.confirmCloseDay(); }
    bool kept() const override { return true; }
    QStringList toldOfRefusal(Ending ending) const override {
        // Without a connection the uncollected orders are never read, so nothing is posted.
        if (ending == Ending::refusedConnection)
            return {QStringLiteral("فشلت العملية!: تعذر تحميل الطلبات")};
        return Treasury::toldOfRefusal(ending);
    }
};

// The payment dialog's "حفظ", for a new instalment or a listed one.
struct Instalment : BackOfficeAction {
    explicit Instalment(bool edited)
        : payments(std::nullopt, office.clock) {
        unknown = QStringLiteral("قد تكون الدفعة قد حُفظت. راجع قائمة الدفعات قبل الإرسال مرة أخرى");
        office.backend.reply("GET", kPayments, 200, R"({"status":true,"data":[]})");
        payments.payments.set({OrderPayment::fromJson(pos::test::parsed(
            R"({"id":7,"order_id":42,"amount":100,"payment_status":"unpaid",
                "payment_method":"cash","date":"2024-03-05","admin_id":2})"))});
        payment = edited ? *payments.editPayment(0) : payments.newPayment();
        payment.amount = Number(250);
    }
    QString path() const override { return QStringLiteral("v1/vendor/pos/add-scheduled-payment"); }
    QByteArray accepted() const override { return R"({"status":true})"; }
    void press() override { pos::launch(payments.storePayment(payment), "the payment"); }
    // The dialog stays open with what was typed.
    bool kept() const override { return office.dialogs.closedDialogs == 0; }
    QString reloaded() const override { return kPayments; }
    QStringList toldOfRefusal(Ending ending) const override {
        if (ending == Ending::refusedConnection)
            return {QStringLiteral("فشلت العملية!: تعذر حفظ الدفعة")};
        return {};
    }

    ScheduledPaymentsController payments;
    OrderPayment payment;
};

// The tills' "تأكيد" (restaurant, a take-away order of the owner's) and "تأكيد وطباعة" (a market
// cashier's sale), one line in the cart.
struct TillOrder : Action {
    explicit TillOrder(bool market)
        : controller(world.openSettled(market ? QStringLiteral("cashier") : QStringLiteral("owner"),
                                       std::nullopt,
                                       market ? till::kMarketConfig : till::kRestaurantConfig))
        , market_(market) {
        unknown = QStringLiteral("قد يكون الطلب قد حُفظ. راجع قائمة الطلبات قبل الإرسال مرة أخرى");
        controller.orderType.set(OrderTypes::takeaway);
        controller.selectMeal(till::TillWorld::meal());
    }
    pos::test::FakeBackend& backend() override { return world.backend; }
    RecordingDialogs& dialogs() override { return world.dialogs; }
    QString path() const override { return kPlaceOrder; }
    QByteArray accepted() const override { return R"({"order_id":90})"; }
    void press() override { pos::launch(controller.placeOrder(market_), "the order"); }
    bool kept() const override { return controller.cart.rows().size() == 1; }
    QStringList toldOfRefusal(Ending) const override {
        return {QStringLiteral("Error: حدث خطأ ما, من فضلك تواصل مع الدعم")};
    }
    // A market cashier stays on the till, and reads no board after a sale.
    QString reloaded() const override { return market_ ? QString() : kAllOrders; }

    till::TillWorld world;
    NewOrderController& controller;

private:
    bool market_;
};

std::unique_ptr<Action> makeAction(const QString& name) {
    if (name == QLatin1String("sales return"))
        return std::make_unique<SalesReturn>();
    if (name == QLatin1String("close shift"))
        return std::make_unique<ClosingTheShift>();
    if (name == QLatin1String("inventory transaction"))
        return std::make_unique<InventoryTransaction>();
    if (name == QLatin1String("collect cash"))
        return std::make_unique<CollectingCash>();
    if (name == QLatin1String("close the day"))
        return std::make_unique<ClosingTheDay>();
    if (name == QLatin1String("new instalment"))
        return std::make_unique<Instalment>(false);
    if (name == QLatin1String("instalment change"))
        return std::make_unique<Instalment>(true);
    return std::make_unique<TillOrder>(name == QLatin1String("market sale"));
}

void signInAgain() {
    ApiRequest::createSignedInClient(QStringLiteral("t0k3n"));
}

void script(Action& action, Ending ending) {
    auto& backend = action.backend();
    switch (ending) {
    case Ending::storedThenDropped:
        backend.reply("POST", action.path(), ScriptedReply::storedThenDropped());
        break;
    case Ending::heldPastTimeout: {
        ScriptedReply held = ScriptedReply::heldPastTimeout();
        held.body = action.accepted();
        backend.reply("POST", action.path(), held);
        backend.shortenTimeout();
        break;
    }
    case Ending::serverError:
        backend.reply("POST", action.path(), 500, R"({"message":"x"})");
        break;
    case Ending::withoutKey:
        backend.reply("POST", action.path(), 200, action.refusal());
        break;
    case Ending::refusedConnection:
        pos::test::useUnreachableApi();
        signInAgain();
        break;
    }
}

// The press as the cashier makes it: a question of the screen's own is answered "نعم". Gives the
// question asking whether to send again, when the press raised one.
const RecordingDialogs::Confirmation* pressAsCashier(Action& action) {
    RecordingDialogs& dialogs = action.dialogs();
    const qsizetype before = dialogs.confirmations.size();
    action.press();
    if (dialogs.confirmations.size() == before)
        return nullptr;
    const RecordingDialogs::Confirmation& asked = dialogs.confirmations.back();
    if (asked.answers.yes == QStringLiteral("نعم")) {
        asked.onYes();
        return nullptr;
    }
    return &asked;
}

size_t posts(Action& action) {
    size_t count = 0;
    for (const auto& request : action.backend().requestsTo(action.path()))
        count += request.method == "POST" ? 1 : 0;
    return count;
}

// Whether the list was asked for again after the record was posted.
bool reloadedAfterPosting(Action& action) {
    bool posted = false;
    for (const auto& request : action.backend().requests()) {
        if (request.method == "POST" && request.path == action.path())
            posted = true;
        else if (posted && request.method == "GET" && request.path == action.reloaded())
            return true;
    }
    return false;
}

const QStringList kActions{"restaurant order", "market sale",           "sales return",
                           "close shift",      "inventory transaction", "collect cash",
                           "close the day",    "new instalment",        "instalment change"};

// Every button that stores a money or stock record, against each way its request can end: a
// lost reply is told as a possible success and the same content is sent again only on the
// cashier's word; a refusal is told as always and a second press sends again.
class UnknownOutcomesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void secondPress_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<Ending>("ending");
        const std::pair<const char*, Ending> endings[] = {
            {"stored then dropped", Ending::storedThenDropped},
            {"held past the time-out", Ending::heldPastTimeout},
            {"500", Ending::serverError},
            {"reply without its key", Ending::withoutKey},
            {"refused connection", Ending::refusedConnection}};
        for (const QString& action : kActions)
            for (const auto& [name, ending] : endings)
                QTest::addRow("%s, %s", qPrintable(action), name) << action << ending;
    }
    void secondPress() {
        QFETCH(QString, action);
        QFETCH(Ending, ending);
        std::unique_ptr<Action> pressed = makeAction(action);
        Action& a = *pressed;
        script(a, ending);
        a.backend().clearRequests();

        QVERIFY(!pressAsCashier(a));
        QVERIFY(pos::test::waitForRequestsToEnd());
        QCOMPARE(posts(a), ending == Ending::refusedConnection ? 0u : 1u);
        const QStringList told = isUnknown(ending)
                                     ? QStringList{QStringLiteral("لم يصل رد الخادم: ") + a.unknown}
                                     : a.toldOfRefusal(ending);
        QCOMPARE(a.dialogs().alertLines(), told);
        QVERIFY(a.kept());
        if (isUnknown(ending) && !a.reloaded().isEmpty())
            QVERIFY(reloadedAfterPosting(a));

        // The second press, with the back-end reachable and refusing at once.
        if (ending == Ending::refusedConnection) {
            a.backend().useAsApi();
            signInAgain();
        }
        a.backend().reply("POST", a.path(), 500, R"({"message":"x"})");
        a.dialogs().alerts.clear();
        const size_t before = posts(a);
        const RecordingDialogs::Confirmation* asked = pressAsCashier(a);
        if (!isUnknown(ending)) {
            QVERIFY(!asked);
            QVERIFY(pos::test::waitForRequestsToEnd());
            QCOMPARE(posts(a), before + 1);
            return;
        }
        QVERIFY(asked);
        QCOMPARE(asked->title, QStringLiteral("تنبيه!"));
        QCOMPARE(asked->message, a.unknown);
        QCOMPARE(asked->answers.yes, QStringLiteral("ارسال مرة أخرى"));
        QCOMPARE(asked->answers.no, QStringLiteral("رجوع"));
        QVERIFY(asked->answers.enterSaysNo);
        // "رجوع" leaves the question unanswered: nothing goes, and the next press asks again.
        QVERIFY(pos::test::waitForRequestsToEnd());
        QCOMPARE(posts(a), before);
        asked = pressAsCashier(a);
        QVERIFY(asked);
        asked->onYes();
        QVERIFY(pos::test::waitForRequestsToEnd());
        QCOMPARE(posts(a), before + 1);
    }
};

} // namespace unknown_outcomes

using unknown_outcomes::UnknownOutcomesTest;
POS_TEST(UnknownOutcomesTest)
#include "unknown_outcomes_test.moc"
