/*
 * Drives the scheduled-payments screen in a window against a scripted back-end, from the list it
 * loads to the dialog that records a payment. The tests share one canned reply of four payments,
 * each picked to reach a different display rule. openScreen serves that reply, opens the route and
 * then forgets the requests made so far, so a test counts only the traffic it causes itself.
 * Replies are scripted before the screen opens, because opening it already sends requests. The
 * role given to MoneyWindow decides which payment methods can be chosen.
 */
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/form_text_field.h"
#include "app/modules/scheduled_payments/scheduled_payments_controller.h"
#include "app/modules/scheduled_payments/scheduled_payments_view.h"
#include "app/modules/scheduled_payments/widgets/payments_tables.h"
#include "app/modules/scheduled_payments/widgets/store_payment.h"
#include "app/my_app.h"
#include "money_window.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/overlay.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "support/ui/screenshots.h"
#include "support/ui/typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <cmath>
#include <limits>

using namespace treasury_view;

namespace {

const QString kPayments = QStringLiteral("v1/vendor/pos/scheduled-payments");
const QString kStore = QStringLiteral("v1/vendor/pos/add-scheduled-payment");
const QString kCustomerSearchPath = QStringLiteral("v1/vendor/pos/customers");

// Fills one payment of the reply. The order goes in without quotes, so a JSON object nests and the
// text null becomes a real JSON null. The parameters take method before status, but the
// placeholders take status first (%3), then method (%4); both are plain strings, so a swapped call
// would still compile.
QByteArray payment(int id, double amount, const char* method, const char* status,
                   const char* order) {
    return QStringLiteral(R"({"id":%1,"order_id":40,"amount":%2,"payment_status":"%3",)"
                          R"("payment_method":"%4","date":"2024-03-09","created_at":"2024-03-01",)"
                          R"("transaction_ref":"R%1","order":%5})")
        .arg(id)
        .arg(amount)
        .arg(QLatin1String(status), QLatin1String(method), QLatin1String(order))
        .toUtf8();
}

QByteArray anOrder(double amount) {
    return QStringLiteral(R"({"id":40,"order_amount":%1,"coupon_discount_amount":0,)"
                          R"("total_tax_amount":0})")
        .arg(amount)
        .toUtf8();
}

// Rows in the tests count from 0 while ids count from 1, so row 1 is payment 2. The four cover an
// exact ratio, a repeating one, an order total of zero and a payment with no order.
const QByteArray kPaymentsReply = R"({"status":true,"data":[)" +
                                  payment(1, 250, "cash", "unpaid", anOrder(1000)) + "," +
                                  payment(2, 300, "scheduled", "paid", anOrder(900)) + "," +
                                  payment(3, 50.5, "visa", "unpaid", anOrder(0)) + "," +
                                  payment(4, 10, "other", "late", "null") + "]}";

StorePayment* shownDialog() {
    pos::Overlay* top = pos::test::topOverlay();
    return top ? top->findChild<StorePayment*>() : nullptr;
}

ScheduledPaymentsView* openScreen(MoneyWindow& w) {
    w.backend.reply("GET", kPayments, 200, kPaymentsReply);
    auto* view =
        qobject_cast<ScheduledPaymentsView*>(w.open(QStringLiteral("/scheduled-payments")));
    // QVERIFY returns without a value, which a function returning a pointer can't do, so a failed
    // opening stops the run instead.
    if (!view || !pos::test::waitForRequestsToEnd())
        qFatal("the payments did not show");
    w.backend.clearRequests();
    return view;
}

} // namespace

class ScheduledPaymentsScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { MyApp::applyTheme(); }

    void ratios_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a quarter") << 25.0 << "25.00 %";
        QTest::newRow("a third") << 300.0 / 900 * 100 << "33.33 %";
        // Dividing by an order total of 0 gives infinity, or not-a-number when the amount is 0
        // too; both must read as blank.
        QTest::newRow("of nothing") << std::numeric_limits<double>::infinity() << "";
        QTest::newRow("nothing of nothing") << std::nan("") << "";
    }
    void ratios() {
        QFETCH(double, ratio);
        QFETCH(QString, shown);
        QCOMPARE(ratioText(ratio), shown);
    }

    // The instalment table's ten columns as received, the tabs switching without a request.
    void instalmentTable() {
        MoneyWindow w({1400, 900}, QStringLiteral("owner"), "{}");
        auto* view = openScreen(w);
        const auto& model = *view->paymentsTable()->model();
        QCOMPARE(model.rowCount(), 4);
        const QString s = QLatin1Char(' ') + kSuffix;
        QCOMPARE(rowTexts(model, 0), (QStringList{"40", "250", "1000.0" + s, "25.00 %", "كاش", "R1",
                                                  "2024-03-09", "2024-03-01", "unpaid", ""}));
        // mid(1, 5) skips the order number and compares amount, total, ratio, method and
        // reference: 300 / 900 gives 33.33 %.
        QCOMPARE(rowTexts(model, 1).mid(1, 5),
                 (QStringList{"300", "900.0" + s, "33.33 %", "دفع مجدول", "R2"}));
        QCOMPARE(rowTexts(model, 1)[8], QStringLiteral("تم الدفع"));
        // 50.5 over a total of 0 is infinite, so the ratio is blank although the total itself
        // shows as 0.0.
        QCOMPARE(rowTexts(model, 2).mid(1, 4), (QStringList{"50.5", "0.0" + s, "", "فيزا"}));
        // Without its order: the amount over 1, no total.
        QCOMPARE(rowTexts(model, 3).mid(1, 4), (QStringList{"10", "", "1000.00 %", "كاش"}));
        QCOMPARE(view->orderFilter()->text(), QString());

        view->findChild<QPushButton*>(QStringLiteral("ordersTab"))->click();
        QCOMPARE(view->body()->currentWidget(), view->ordersTable());
        QVERIFY(w.backend.requests().empty());
        pos::test::screenshotIfAsked(&w.window(), QStringLiteral("scheduled_payments"));
    }

    // "انشاء": the dialog of a new payment; text that is no number is told and sends nothing;
    // "حفظ" sends the payment once, and a confirmed save closes the dialog.
    void recordingAPayment() {
        MoneyWindow w({1400, 900}, QStringLiteral("owner"), "{}");
        // The 200 ms delay keeps the first save running long enough for the second press below to
        // meet a disabled button.
        w.backend.reply("POST", kStore,
                        {.status = 200, .body = R"({"status":true})", .delayMs = 200});
        auto* view = openScreen(w);
        view->findChild<QPushButton*>(QStringLiteral("createButton"))->click();
        StorePayment* dialog = shownDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->orderField()->text(), QStringLiteral("0"));
        QCOMPARE(dialog->methodBox()->comboBox()->count(), 4); // the owner may take any method
        QCOMPARE(dialog->methodBox()->shownText(), QStringLiteral("كاش"));
        pos::test::screenshotIfAsked(&w.window(), QStringLiteral("store_payment"));

        dialog->amountField()->input()->clear();
        pos::test::typeText(dialog->amountField()->input(), QStringLiteral("abc"));
        dialog->saveButton()->click();
        QCOMPARE(dialog->amountField()->errorText(), QStringLiteral("ادخل رقم صحيح"));
        // Gives a wrongly sent request time to arrive before the check that none did.
        QTest::qWait(50);
        QVERIFY(w.backend.requests().empty());

        dialog->amountField()->input()->clear();
        // Arabic-Indic digits with the Arabic decimal separator must be read as 12.5, the amount
        // expected in the request below.
        pos::test::typeText(dialog->amountField()->input(), QStringLiteral("١٢٫٥"));
        pos::test::typeText(dialog->referenceField()->input(), QStringLiteral("T9"));
        dialog->paidBox()->click();
        dialog->saveButton()->click();
        QVERIFY(!dialog->saveButton()->isEnabled());
        dialog->saveButton()->click(); // held while the first save runs
        QVERIFY(w.backend.waitForRequests(1));
        // The dialog goes after the delayed reply, and the list is then read again, so the
        // requests must end before they are counted.
        QTRY_VERIFY(!shownDialog());
        QVERIFY(pos::test::waitForRequestsToEnd());
        QCOMPARE(w.sent().count("POST " + kStore), 1);
        QStringList parts;
        for (const auto& part : w.backend.requests()[0].parts)
            parts << part.name + '=' + part.value;
        // The first five parts in sending order: a new payment goes with id 0, and order 0 is the
        // untouched default of the order field.
        QCOMPARE(parts.mid(0, 5), (QStringList{"id=0", "order_id=0", "transaction_ref=T9",
                                               "amount=12.5", "payment_status=paid"}));
        QVERIFY(w.sent().at(1).startsWith("GET " + kPayments));
    }

    // A cashier chooses cash or visa only; an instalment of another method shows no choice and
    // keeps its method.
    void aMethodTheUserMayNotChoose() {
        MoneyWindow w({1400, 900}, QStringLiteral("cashier"), "{}");
        auto* view = openScreen(w);
        // The owner's box held 4 methods; the same call without a user argument gives 2 here, so
        // the result depends on who is signed in.
        QCOMPARE(ScheduledPaymentsController::offeredMethods().size(), 2u);
        auto* controller = view->controller();
        auto edited = controller->editPayment(1);
        QVERIFY(edited);
        auto* dialog = new StorePayment(*edited);
        QVERIFY(!dialog->state().paymentMethod);
        QCOMPARE(dialog->methodBox()->shownText(), QStringLiteral("وسيلة الدفع"));
        QVERIFY(dialog->paidBox()->isChecked());
        // The box has no selection, yet the payment to be saved still carries scheduled; writing
        // the empty choice back would lose the stored method.
        QCOMPARE(dialog->payment().paymentMethod, QStringLiteral("scheduled"));
        QCOMPARE(dialog->payment().paymentId, QStringLiteral("2"));
        delete dialog;
    }

    // A customer search runs at every key; with the back-end refusing, each failure goes to the
    // log alone, so the keys typed after it still reach the field, each with its search.
    void aFailedCustomerSearchKeepsTheTyping() {
        MoneyWindow w({1400, 900}, QStringLiteral("owner"), "{}");
        w.backend.reply("GET", kCustomerSearchPath, 500, R"({"message":"down"})");
        auto* view = openScreen(w);
        // QApplication::focusWidget gives null while no window of the application is active, so
        // the window has to be active before the keys are typed.
        w.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window()));
        auto* phone = view->findChild<pos::formTextField*>(QStringLiteral("phoneField"));
        phone->input()->setFocus();
        for (const QChar key : QStringLiteral("01011")) {
            // The focus is looked up for every key instead of typing into phone directly: an
            // overlay that took the focus after a failure would catch the next key, and the final
            // text would come out short.
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            pos::test::typeText(focused, QString(key));
            QVERIFY(pos::test::waitForRequestsToEnd());
            QCoreApplication::processEvents();
        }
        QCOMPARE(phone->text(), QStringLiteral("01011"));
        QVERIFY(pos::test::showingOverlays().isEmpty());
        QCOMPARE(w.backend.requestsTo(kCustomerSearchPath).size(), 5u);
    }

    // The screen leaves while its lists are on their way; the late replies find nobody.
    void leavingWhileTheListsLoad() {
        MoneyWindow w({1400, 900}, QStringLiteral("owner"), "{}");
        // The default makes requests without a reply of their own slow as well. openScreen can't
        // be used here, because it waits for the requests to end.
        w.backend.setDefaultReply({.status = 200, .body = "[]", .delayMs = 300});
        w.backend.reply("GET", kPayments, {.status = 200, .body = kPaymentsReply, .delayMs = 300});
        w.open(QStringLiteral("/scheduled-payments"));
        QVERIFY(w.backend.waitForRequests(2));
        pos::RouteStack::instance().back();
        QVERIFY(pos::test::waitForRequestsToEnd());
        // Handlers of the late replies may still be queued when the requests end; the wait lets
        // them run with the screen already gone.
        QTest::qWait(50);
        QCOMPARE(pos::RouteStack::instance().names(), QStringList{"/home"});
    }
};

POS_TEST(ScheduledPaymentsScreenTest)
#include "scheduled_payments_screen_test.moc"
