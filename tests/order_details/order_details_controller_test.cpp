/*
 * Tests the order details controller against a fake backend, with dialogs and printing windows
 * that record instead of showing. A test scripts its replies, opens the board with the details
 * above it, calls an action and compares the requests sent with the dialogs recorded and the
 * controller's state. Replies must be set before the call that sends their request, and delays on
 * them make the time between request and reply observable. The backend, the signed-in client and
 * the dialogs are set up for each test and taken down after its requests have ended.
 */
#include "app/data/online/api_request.h"
#include "app/enums/new_order_params.h"
#include "app/modules/new_order/new_order_binding.h"
#include "app/modules/order_details/order_details_binding.h"
#include "app/modules/order_details/order_details_controller.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/await.h"
#include "support/core/board_fixture.h"
#include "support/core/fake_backend.h"
#include "support/core/flush.h"
#include "support/core/order_details_fixture.h"
#include "support/core/readable_json.h"
#include "support/core/recording_dialogs.h"
#include "support/core/recording_printing_windows.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using pos::test::FakeBackend;
using pos::test::kDeliveryMenPath;
using pos::test::kOrderDetailsPath;
using pos::test::RecordingDialogs;
using pos::test::ScriptedReply;

namespace {

const QString kStatus = QStringLiteral("v1/vendor/update-order-status");
const QString kCancel = QStringLiteral("v1/vendor/pos/cancel-order");
const QString kAssign = QStringLiteral("v1/vendor/pos/assign-delivery");

// Percent codes are undone so that expected queries can be written as readable text, Arabic
// included.
QString decoded(const QByteArray& query) {
    return QUrlQuery(QString::fromUtf8(query)).toString(QUrl::FullyDecoded);
}

} // namespace

class OrderDetailsControllerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeBackend> backend_;
    // Records alerts, confirmations and closings; a test answers a question by calling the
    // recorded onYes itself.
    std::unique_ptr<RecordingDialogs> dialogs_;

    // A board that reads nothing, with who is signed in and the configuration set.
    static HomeController& openBoard(const QString& who, const char* config = "{}") {
        auto& stack = pos::RouteStack::instance();
        // The details, till and login routes are listed too because the stack refuses a route it
        // does not know; editing, for one, goes on to /new-order.
        stack.setPages(
            {{QStringLiteral("/home"), std::make_shared<pos::test::IdleBoardBinding>(), {}},
             {QStringLiteral("/order-details"), std::make_shared<OrderDetailsBinding>(), {}},
             {QStringLiteral("/new-order"), std::make_shared<NewOrderBinding>(), {}},
             {QStringLiteral("/login"), nullptr, {}}});
        stack.clearAndPush(QStringLiteral("/home"));
        // Controllers left from an earlier stack are deleted before the new board is looked up and
        // changed.
        pos::test::flushDeletes();
        HomeController& home = *pos::Registry::find<HomeController>();
        home.config = board::config(config);
        // User and configuration are set on the board before any details open, as what the details
        // allow depends on both.
        board::signIn(home, who);
        return home;
    }

    // The board, then the order's details above it, as the application opens them.
    OrderDetailsController& open(const QString& who = QStringLiteral("owner")) {
        openBoard(who);
        // 40 is the order id that the expected requests below carry.
        pos::RouteStack::instance().push(QStringLiteral("/order-details"), 40);
        return *pos::Registry::find<OrderDetailsController>();
    }

    // Opened, with its first order and delivery men in.
    OrderDetailsController& openLoaded(const char* patch = "{}") {
        // The patch changes fields of the standard order reply, and "{}" leaves it as it is. The
        // reply has to be in place before opening, which sends the read.
        backend_->reply("GET", kOrderDetailsPath, 200, pos::test::orderDetailsReply(patch));
        OrderDetailsController& details = open();
        // Waiting for the end of loading is not enough, since the delivery men come in a separate
        // request. This helper returns a reference and has nothing to return on failure, so it
        // ends the run.
        if (!QTest::qWaitFor([&] { return !details.isLoading(); }) ||
            !pos::test::waitForRequestsToEnd())
            qFatal("the order did not load");
        // From here a test counts just the requests its own action caused.
        backend_->clearRequests();
        return details;
    }

    // Counts by path alone, so the payment and the delivered status, which share a path, add up.
    int requestsTo(const QString& path) const {
        int count = 0;
        for (const auto& request : backend_->requests())
            count += request.path == path ? 1 : 0;
        return count;
    }

private Q_SLOTS:
    void init() {
        // The backend is put in place as the API before the signed-in client is created. The order
        // details have no reply here, so a test that opens them sets one itself.
        backend_ = std::make_unique<FakeBackend>();
        backend_->useAsApi();
        backend_->reply("PUT", kStatus, 200, "{}");
        backend_->reply("GET", kDeliveryMenPath, 200,
                        R"([{"id": 6, "f_name": "Sami", "l_name": "Adel"}])");
        ApiRequest::createSignedInClient(QStringLiteral("token"));
        dialogs_ = std::make_unique<RecordingDialogs>();
    }

    // Takes things down in the reverse order of init(), once no request is left that could still
    // reach the dialogs or the backend.
    void cleanup() {
        QVERIFY(pos::test::waitForRequestsToEnd());
        board::signOut();
        dialogs_.reset();
        ApiRequest::dropSignedInClient();
        backend_.reset();
    }

    // Both loads go out at once; the order's arrival ends the loading state for good.
    void startsBothLoads() {
        backend_->reply("GET", kOrderDetailsPath, 200, pos::test::orderDetailsReply());
        OrderDetailsController& details = open();
        // Both requests must arrive before either result is looked at, which shows that neither
        // load waits for the other.
        QVERIFY(backend_->waitForRequests(2));
        QStringList sent;
        for (const auto& request : backend_->requests())
            sent << request.method + ' ' + request.path + '?' + decoded(request.rawQuery);
        // The two are sent together, so their order of arrival is not fixed; sorting makes the
        // comparison steady.
        sent.sort();
        QCOMPARE(sent, (QStringList{"GET v1/vendor/order-details?order_id=40",
                                    "GET v1/vendor/pos/deliveryMen?active=1&status"}));
        QTRY_VERIFY(!details.isLoading());
        // The end of loading speaks for the order only, so the delivery men are waited for on
        // their own.
        QTRY_COMPARE(details.deliveryMen().size(), size_t(1));
        QCOMPARE(details.order()->orderCode, QStringLiteral("5040"));
    }

    // An unknown id: the reply holds no order, loading ends on an empty screen.
    void replyWithoutAnOrder() {
        backend_->reply("GET", kOrderDetailsPath, 404, R"({"message": "Order not found"})");
        OrderDetailsController& details = open();
        QTRY_VERIFY(!details.isLoading());
        // The reply itself is held although it carries no order, so code that uses order() has to
        // cope with an empty one; the buttons below all stay hidden in that case.
        QVERIFY(details.orderDetails());
        QVERIFY(!details.order());
        QVERIFY(!details.showPaidButton() && !details.canPrint() && !details.canEdit() &&
                !details.canCancel() && !details.showsDeliveryMenPanel());
        QVERIFY(dialogs_->alerts.isEmpty());
    }

    // A failed read tells the user once and keeps the loading state; the delivery men's failure
    // leaves their list empty.
    void failedLoads() {
        backend_->dropConnection("GET", kOrderDetailsPath);
        backend_->dropConnection("GET", kDeliveryMenPath);
        OrderDetailsController& details = open();
        QTRY_COMPARE(dialogs_->alerts.size(), 1);
        QVERIFY(pos::test::waitForRequestsToEnd());
        // Checked again after both requests have ended, so an alert from the delivery men's
        // failure would be caught as a second one.
        QCOMPARE(dialogs_->alerts.size(), 1);
        QCOMPARE(dialogs_->alerts.first().title, QStringLiteral("فشلت العملية!"));
        QCOMPARE(dialogs_->alerts.first().message, QStringLiteral("تعذر تحميل تفاصيل الطلب"));
        // Unlike the reply without an order above, a dropped connection does not end the loading
        // state.
        QVERIFY(details.isLoading());
        QVERIFY(details.deliveryMen().empty());
    }

    // Two reads overlap: the older one's late reply does not replace the newer one's order.
    void latestReadWins() {
        OrderDetailsController& details = openLoaded();
        // The one-time replies are used up in the order they are set, so the first read gets the
        // slow "old" one and the second the quick "new" one.
        backend_->replyOnce("GET", kOrderDetailsPath,
                            {200, pos::test::orderDetailsReply(R"({"order_code": "old"})"),
                             "application/json", 300});
        backend_->replyOnce("GET", kOrderDetailsPath,
                            {200, pos::test::orderDetailsReply(R"({"order_code": "new"})")});
        QCoro::Task<> older = details.getOrderDetails();
        // The older request must have reached the backend before the newer one starts, or the two
        // could swap replies.
        QVERIFY(backend_->waitForRequests(1));
        QCoro::Task<> newer = details.getOrderDetails();
        QVERIFY(backend_->waitForRequests(2));
        pos::test::await(std::move(newer));
        QCOMPARE(details.order()->orderCode, QStringLiteral("new"));
        // Lets the late reply come in and be handled; the order must still be the newer one
        // afterwards.
        pos::test::await(std::move(older));
        QCOMPARE(details.order()->orderCode, QStringLiteral("new"));
    }

    // Each row gives a user, a patch on the standard order, the configuration and the expected
    // actions as five places, where a dot means hidden. "Pp.c." is paid, print and cancel, without
    // edit and without the delivery men's panel.
    void actionRules_data() {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QByteArray>("order");
        QTest::addColumn<QByteArray>("config");
        // paid, print, edit, cancel, delivery-men panel
        QTest::addColumn<QString>("shown");
        // An empty patch keeps the standard order, which is an unpaid delivery order.
        const QByteArray none = "{}";
        const QByteArray takeaway = R"({"order_type": "take_away"})";
        const QByteArray pos = R"({"order_type": "pos"})";
        const QByteArray editable = R"({"is_takeaway_can_be_edited": 1})";
        const auto row = [&](const char* name, const char* who, QByteArray order, const char* shown,
                             QByteArray config = "{}") {
            QTest::newRow(name) << who << order << config << shown;
        };
        row("owner, delivery", "owner", none, "PpecD");
        // Edit is absent for a take-away unless the configuration allows it; compare the two
        // cashier rows, "Pp..." here and "Ppe.." with the editable setting.
        row("owner, take-away", "owner", takeaway, "Pp.c.");
        row("owner, pos", "owner", pos, ".pec.");
        row("owner, paid", "owner", R"({"payment_status": "paid"})", ".pecD");
        row("cashier, pos", "cashier", pos, "Ppe..");
        row("cashier, take-away", "cashier", takeaway, "Pp...");
        row("cashier, delivery", "cashier", none, ".pe..");
        row("supervisor, pos", "supervisor", pos, "Ppe..");
        row("supervisor, delivery", "supervisor", none, "Ppe.D");
        // Permissions do not simply add up: a supervisor alone sees the paid button on a pos
        // order, and one who is also callcenter does not.
        row("callcenter and supervisor, pos", "callcenter,supervisor", pos, ".pe..");
        row("callcenter and supervisor, delivery", "callcenter,supervisor", none, "Ppe.D");
        row("callcenter, take-away", "callcenter", takeaway, "Pp...");
        row("none of them", "dataentry", none, ".pec.");
        // For a user whose role is not known, print and edit remain.
        row("not read yet", "unknown", none, ".pe..");
        // Against the same cashier with an active order, "Ppe..", this loses print alone.
        row("inactive, cashier", "cashier", R"({"order_type": "pos", "active": 0})", "P.e..");
        row("inactive, admin", "admin", R"({"active": 0})", ".pec.");
        // Collected cash takes print away as an inactive order does, and the next row shows that
        // an unknown state counts the same.
        row("collected, cashier", "cashier", R"({"order_type": "pos", "cash_collected": 1})",
            "P.e..");
        row("collection unknown, cashier", "cashier",
            R"({"order_type": "pos", "cash_collected": null})", "P.e..");
        row("take-away editable", "cashier", takeaway, "Ppe..", editable);
        // Once the order is picked up the owner loses edit and cancel, but keeps the paid button,
        // print and the panel.
        row("picked up", "owner", R"({"order_status": "picked_up"})", "Pp..D");
        row("delivered", "owner", R"({"order_status": "delivered"})", "Pp..D");
    }

    // Who sees "تم الدفع" and each action, by the user's permissions and the order.
    void actionRules() {
        QFETCH(QString, who);
        QFETCH(QByteArray, order);
        QFETCH(QByteArray, config);
        QFETCH(QString, shown);
        // The board has to stand first, because the controller below is given nothing but the
        // order id and takes the user and configuration from elsewhere.
        openBoard(who, config.constData());
        OrderDetailsController details(40);
        // The order is put in directly, so the rules are judged without waiting for a reply.
        details.orderDetails.set(pos::test::orderDetails(order.constData()));
        const QString seen = QString(details.showPaidButton() ? 'P' : '.') +
                             (details.canPrint() ? 'p' : '.') + (details.canEdit() ? 'e' : '.') +
                             (details.canCancel() ? 'c' : '.') +
                             (details.showsDeliveryMenPanel() ? 'D' : '.');
        QCOMPARE(seen, shown);
    }

    // "تم الدفع": the payment, then the delivered status beside a reload, then one more reload
    // once the status went through.
    void markingPaid() {
        OrderDetailsController& details = openLoaded();
        // Answers the payment after 100 ms; the delivered status that follows gets the standing
        // reply from init().
        backend_->replyOnce("PUT", kStatus, {200, "{}", "application/json", 100});
        pos::test::await(details.updatePaymentStatus());
        QCOMPARE(backend_->requests().size(), size_t(1));
        QCOMPARE(backend_->last().body, QByteArray(R"({"order_id":40,"status":"paid"})"));
        // The awaited call returns after the payment, while the delivered status and the reload
        // are still to come, so the controller counts as sending.
        QVERIFY(details.isSending());
        QVERIFY(pos::test::waitForRequestsToEnd());
        QVERIFY(!details.isSending());
        QCOMPARE(requestsTo(kStatus), 2);
        // One reload goes beside the delivered status and one follows its success, so the details
        // end up read after the last change.
        QCOMPARE(requestsTo(kOrderDetailsPath), 2);
        // The delivered status is searched for by its body, since its place among the requests
        // beside the reload is not fixed.
        for (const auto& request : backend_->requests())
            if (request.path == kStatus && request.body.contains("delivered"))
                QCOMPARE(request.body,
                         QByteArray(R"({"order_id":40,"status":"delivered","reason":null})"));
        QCOMPARE(backend_->last().path, kOrderDetailsPath);
    }

    // The delivered status refused: only the reload beside it. The payment not sent at all:
    // nothing follows, and the user hears of it.
    void markingPaidFails() {
        OrderDetailsController& details = openLoaded();
        // The first reply answers the payment and the second the delivered status, as they are
        // sent in that order.
        backend_->replyOnce("PUT", kStatus, {200, "{}"});
        backend_->replyOnce("PUT", kStatus, {422, "{}"});
        pos::test::await(details.updatePaymentStatus());
        QVERIFY(pos::test::waitForRequestsToEnd());
        // Without a successful delivered status the second reload does not happen, and the refusal
        // raises no alert.
        QCOMPARE(requestsTo(kOrderDetailsPath), 1);
        QVERIFY(dialogs_->alerts.isEmpty());

        backend_->clearRequests();
        backend_->dropConnection("PUT", kStatus);
        pos::test::await(details.updatePaymentStatus());
        QVERIFY(pos::test::waitForRequestsToEnd());
        // The network layer may send a PUT again on a closed connection; nothing else goes.
        QVERIFY(!backend_->requests().empty());
        // Every request must be the payment, which rules out both a delivered status and a reload
        // after the failure.
        for (const auto& request : backend_->requests())
            QCOMPARE(request.body, QByteArray(R"({"order_id":40,"status":"paid"})"));
        QCOMPARE(dialogs_->alerts.size(), 1);
        QVERIFY(!details.isSending());
    }

    // The refusal is a 200 reply whose body says no, so the outcome hangs on the success field and
    // not on the HTTP status.
    void cancelling_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("reloads");
        QTest::addColumn<QString>("alert");
        QTest::newRow("agreed") << QByteArray(R"({"success": true})") << 1 << QString();
        QTest::newRow("refused") << QByteArray(R"({"success": false})") << 0
                                 << QStringLiteral("لا يمكن الإلغاء!");
    }

    // Cancel asks first; "نعم" closes the question before the reply and sends the cancellation.
    void cancelling() {
        QFETCH(QByteArray, reply);
        QFETCH(int, reloads);
        QFETCH(QString, alert);
        OrderDetailsController& details = openLoaded();
        // The delay keeps the reply away while the closed dialog and the sending state are
        // checked.
        backend_->reply("GET", kCancel, {200, reply, "application/json", 50});
        details.confirmCancel();
        QCOMPARE(dialogs_->confirmations.size(), 1);
        QCOMPARE(dialogs_->confirmations.first().title, QStringLiteral("تنبيه!"));
        QCOMPARE(dialogs_->confirmations.first().message,
                 QStringLiteral("هل انت متأكد من رغبتك في الغاء الطلب"));
        // Asking the question must not send anything yet.
        QVERIFY(backend_->requests().empty());
        dialogs_->confirmations.first().onYes();
        QCOMPARE(dialogs_->closedDialogs, 1);
        QVERIFY(details.isSending());
        QVERIFY(backend_->waitForRequests(1));
        QCOMPARE(backend_->last().path, kCancel);
        // The reason is a fixed text; the user is not asked for one.
        QCOMPARE(decoded(backend_->last().rawQuery), QStringLiteral("order_id=40&reason=المحاسب"));
        QVERIFY(pos::test::waitForRequestsToEnd());
        // An agreed cancellation reloads the order once, a refused one leaves it as it was.
        QCOMPARE(requestsTo(kOrderDetailsPath), reloads);
        if (alert.isEmpty()) {
            QVERIFY(dialogs_->alerts.isEmpty());
        } else {
            QCOMPARE(dialogs_->alerts.size(), 1);
            QCOMPARE(dialogs_->alerts.first().title, QStringLiteral("فشلت العملية!"));
            QCOMPARE(dialogs_->alerts.first().message, alert);
        }
    }

    // The confirmation names the man by his first name; "نعم" closes it and the drawer before
    // the reply, posts the form, then reloads.
    void assigningADeliveryMan() {
        OrderDetailsController& details = openLoaded();
        // The signal tells the drawer to close, so counting it stands in for the drawer, which
        // this test does not have.
        QSignalSpy drawerCloses(&details, &OrderDetailsController::deliveryAssignmentStarted);
        backend_->reply("POST", kAssign, {200, R"({"status": true})", "application/json", 50});
        DeliveryMenModel man = DeliveryMenModel::fromJson(
            pos::test::parsed(R"({"id": 6, "f_name": "Sami", "l_name": "Adel"})"));
        details.confirmAssignDelivery(man);
        QCOMPARE(dialogs_->confirmations.size(), 1);
        QCOMPARE(dialogs_->confirmations.first().title, QStringLiteral("تنبيه!"));
        QCOMPARE(dialogs_->confirmations.first().message,
                 QStringLiteral("هل أنت متأكد من رغبتك في تعيين عامل التوصيل: Sami لطلب رقم: 40"));
        dialogs_->confirmations.first().onYes();
        QCOMPARE(dialogs_->closedDialogs, 1);
        // Checked straight after the answer, with the reply still held back by 50 ms, so the
        // signal cannot be the result of a successful reply.
        QCOMPARE(drawerCloses.size(), 1);
        QVERIFY(backend_->waitForRequests(1));
        const auto& posted = backend_->last();
        QCOMPARE(posted.path, kAssign);
        // The form carries exactly these two fields, and their order is checked as well.
        QCOMPARE(posted.parts.size(), size_t(2));
        QCOMPARE(posted.parts[0].name, QStringLiteral("order_id"));
        QCOMPARE(posted.parts[0].value, QStringLiteral("40"));
        QCOMPARE(posted.parts[1].name, QStringLiteral("delivery_man_id"));
        QCOMPARE(posted.parts[1].value, QStringLiteral("6"));
        QVERIFY(pos::test::waitForRequestsToEnd());
        QCOMPARE(requestsTo(kOrderDetailsPath), 1);
        // The reload must come after the assignment, so the order read back can include the new
        // man.
        QCOMPARE(backend_->last().path, kOrderDetailsPath);
    }

    void printing_data() {
        QTest::addColumn<QByteArray>("order");
        QTest::addColumn<bool>("opens");
        // The standard order has a delivery man, so the patch has to clear him; the same null on a
        // take-away does not stop the printing.
        QTest::newRow("delivery without its man")
            << QByteArray(R"({"delivery_man_id": null})") << false;
        QTest::newRow("delivery with its man") << QByteArray("{}") << true;
        QTest::newRow("take-away")
            << QByteArray(R"({"order_type": "take_away", "delivery_man_id": null})") << true;
    }

    // A delivery order prints only with its delivery man; either way the order reloads at once.
    void printing() {
        QFETCH(QByteArray, order);
        QFETCH(bool, opens);
        // Set up before the order is opened, so a printing window is recorded in this object by
        // order id.
        pos::test::RecordingPrintingWindows windows;
        OrderDetailsController& details = openLoaded(order.constData());
        details.printOrder();
        QVERIFY(pos::test::waitForRequestsToEnd());
        // Counted in both cases: the reload does not depend on whether the printing went ahead.
        QCOMPARE(requestsTo(kOrderDetailsPath), 1);
        // The refused row expects an empty list, so a window opened along with the alert would
        // fail here.
        QCOMPARE(windows.opened, opens ? std::vector<int>{40} : std::vector<int>{});
        if (opens) {
            QVERIFY(dialogs_->alerts.isEmpty());
        } else {
            QCOMPARE(dialogs_->alerts.size(), 1);
            QCOMPARE(dialogs_->alerts.first().message,
                     QStringLiteral("يجب تسجيل عامل التوصيل قبل الطباعة!"));
        }
    }

    // Editing replaces the details with the till, which loads the order.
    void editing() {
        OrderDetailsController& details = openLoaded();
        details.editOrder();
        auto& stack = pos::RouteStack::instance();
        // The details are gone from the stack rather than lying under the till, so going back from
        // there leads to the board.
        QCOMPARE(stack.names(), (QStringList{"/home", "/new-order"}));
        // The cast throws if the argument is of another type, which would fail the test.
        const auto params = std::any_cast<NewOrderParams>(stack.top()->argument());
        QCOMPARE(params.orderId, std::optional<int>(40));
        // The till gets the id without an order type.
        QVERIFY(!params.orderType);
        // The replaced controller is deleted only once pending deletions run, so they are run
        // before the registry is asked.
        pos::test::flushDeletes();
        QVERIFY(!pos::Registry::isRegistered<OrderDetailsController>());
    }

    // The screen goes while its order is on its way; the late reply finds nobody.
    void leaveWhileLoading() {
        backend_->reply("GET", kOrderDetailsPath,
                        {200, pos::test::orderDetailsReply(), "application/json", 100});
        // A QPointer turns null when its object is destroyed, so it can be asked about the
        // controller afterwards where a reference could not.
        QPointer<OrderDetailsController> details = &open();
        // Both loads must be out before the screen is left, or no reply would come in late.
        QVERIFY(backend_->waitForRequests(2));
        QVERIFY(pos::RouteStack::instance().back());
        // The controller is destroyed here, with the delayed reply still to come.
        pos::test::flushDeletes();
        QVERIFY(details.isNull());
        QVERIFY(pos::test::waitForRequestsToEnd());
        // The late reply must not raise an alert for a screen the user has already left.
        QVERIFY(dialogs_->alerts.isEmpty());
    }
};

POS_TEST(OrderDetailsControllerTest)
#include "order_details_controller_test.moc"
