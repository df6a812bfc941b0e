/*
 * Drives the sales-return screen mostly as a user would, by typing, clicking and confirming, and
 * checks both what it shows and the form fields it posts. Each test builds its own ReturnScreen,
 * which enters the route over a signed-in board and puts the view in a window by hand. Replies are
 * scripted on the fake back-end before the step that triggers them. The lookup and the return go
 * to different paths, so requests can be counted for one without the other. Tests that leave in
 * mid-request destroy the window before going back on the route stack.
 */
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/form_text_field.h"
#include "app/data/online/api_request.h"
#include "app/modules/sales_return/sales_return_binding.h"
#include "app/modules/sales_return/sales_return_controller.h"
#include "app/modules/sales_return/sales_return_view.h"
#include "platform/core/dialog_service.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay_host.h"
#include "support/core/await.h"
#include "support/core/board_fixture.h"
#include "support/core/fake_backend.h"
#include "support/core/flush.h"
#include "support/core/order_details_fixture.h"
#include "support/core/recording_dialogs.h"
#include "support/core/requests_in_flight.h"
#include "support/core/scoped_stores.h"
#include "support/core/test_registry.h"
#include "support/ui/screenshots.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A return goes to the path for placing orders; its negative amounts and order_status=returned
// mark it as a return.
const QString kReturnPlace = QStringLiteral("v1/vendor/pos/place-order");
const QString kReturnDetails = QStringLiteral("v1/vendor/order-details");

// Order 77: one line of two pizzas at 50 in all.
QByteArray returnOrder(const char* status = "delivered", const char* quantity = "2") {
    // The two-argument arg() fills both places in one pass. The quantity goes in without quotes,
    // so "-2" becomes a JSON number. The id stays 77 even where a test searches for 79 or 80.
    return QStringLiteral(R"({"order": {"id": 77, "order_status": "%1", "details": [
        {"id": 1, "food_id": 5, "price": 50, "quantity": %2,
         "food_details": {"id": 5, "name": "بيتزا", "available_qty": 8},
         "unit": {"id": 3, "name": "قطعة", "code": "", "value": "1", "active": 1, "parent_id": 0}}]}})")
        .arg(QString::fromLatin1(status), QString::fromLatin1(quantity))
        .toUtf8();
}

// "/sales-return" over an idle board with the owner signed in, its screen in a window.
struct ReturnScreen {
    ReturnScreen() {
        backend.useAsApi();
        ApiRequest::createSignedInClient(QStringLiteral("token"));
        auto& stack = pos::RouteStack::instance();
        // The pages have an empty view function: entering a route here runs its binding, and the
        // screen's widget is created by hand below.
        stack.setPages(
            {{QStringLiteral("/home"), std::make_shared<pos::test::IdleBoardBinding>(), {}},
             {QStringLiteral("/sales-return"), std::make_shared<SalesReturnBinding>(), {}},
             {QStringLiteral("/login"), nullptr, {}}});
        stack.clearAndPush(QStringLiteral("/home"));
        pos::test::flushDeletes();
        board::signIn(*pos::Registry::find<HomeController>(), QStringLiteral("owner"));
        stack.push(QStringLiteral("/sales-return"));
        // The controller belongs to the route, not to this struct, so the pointer must not be used
        // once the route has been left.
        controller = pos::Registry::find<SalesReturnController>();
        window = std::make_unique<QWidget>();
        window->resize(1200, 800);
        window->setLayoutDirection(Qt::RightToLeft);
        new pos::OverlayHost(window.get(), pos::test::overlayClock());
        // From here on alerts and confirmations are recorded in `dialogs`, where a test reads and
        // answers them, instead of being shown.
        pos::DialogService::install(&dialogs);
        auto* layout = new QVBoxLayout(window.get());
        view = new SalesReturnView;
        // The layout hands the view to the window, so `view` dangles after window.reset().
        layout->addWidget(view);
        window->show();
    }
    ~ReturnScreen() {
        // The view goes before the controller it shows. Tests that leave early have already reset
        // the window, and a second reset does nothing. The client is dropped last, after the
        // requests have ended and the owner is signed out.
        window.reset();
        pos::test::waitForRequestsToEnd();
        board::signOut();
        ApiRequest::dropSignedInClient();
    }

    // Types the serial and presses "بحث"; the lookup's reply is in.
    void search(const QString& serial) {
        QLineEdit* input =
            view->findChild<pos::formTextField*>(QStringLiteral("serialField"))->input();
        // A test may search twice: without clearing, "78" typed after "77" would look up "7778".
        input->clear();
        QTest::keyClicks(input, serial);
        view->findChild<QPushButton*>(QStringLiteral("searchOrder"))->click();
        // A failed QVERIFY returns from this helper only; the calling test goes on, though it is
        // marked as failed.
        QVERIFY(pos::test::waitForRequestsToEnd());
        // Gives the event loop a short turn, so that the view can catch up with the reply.
        QTest::qWait(10);
    }
    // One string a row: name, available quantity, quantity to return, unit, unit price and line
    // total, as in "بيتزا | 8 | 2 | قطعة | 25.0 | 50.0".
    QStringList rows() const {
        QStringList shown;
        const QAbstractItemModel* model = view->linesTable()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < 6; ++column)
                cells << model->index(row, column).data().toString();
            shown << cells.join(QStringLiteral(" | "));
        }
        return shown;
    }
    QString label(const char* name) const {
        return view->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    // "تأكيد", then "نعم".
    void confirm() {
        view->findChild<QPushButton*>(QStringLiteral("confirmReturn"))->click();
        // The check also guards takeFirst() against an empty list, since a failed QCOMPARE returns
        // here. Taking the entry out lets a later confirmation be counted from zero. Nothing waits
        // for the post: that is left to the caller.
        QCOMPARE(dialogs.confirmations.size(), 1);
        dialogs.confirmations.takeFirst().onYes();
    }
    QStringList posted() const {
        // The last return sent counts; with none sent the list is empty, so a check for a field
        // fails instead of reading past the end.
        const auto sent = backend.requestsTo(kReturnPlace);
        return sent.empty() ? QStringList() : sent.back().formLines();
    }

    // Members are destroyed in reverse order, after the destructor's body: dialogs and back-end
    // are still there while it waits for requests, and the store goes last.
    pos::test::ScopedKeyValueStore store;
    pos::test::FakeBackend backend;
    pos::test::RecordingDialogs dialogs;
    SalesReturnController* controller = nullptr;
    std::unique_ptr<QWidget> window;
    SalesReturnView* view = nullptr;
};

} // namespace

// A return: the order looked up by its number, its lines lowered or removed, and the return
// stored as an order of negative lines.
class SalesReturnTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void returnsTheWholeLine() {
        ReturnScreen screen;
        screen.backend.reply("GET", kReturnDetails, 200, returnOrder());
        screen.search(QStringLiteral("77"));
        QCOMPARE(screen.backend.requestsTo(kReturnDetails).front().rawQuery,
                 QByteArray("order_id=77"));
        // The order gives 50 for the line of two, so the unit price shown is 50 / 2 = 25.0.
        QCOMPARE(screen.rows(), QStringList{"بيتزا | 8 | 2 | قطعة | 25.0 | 50.0"});
        QCOMPARE(screen.label("returnedQuantity"), QStringLiteral("الكمية المستردة: 2"));
        QCOMPARE(screen.label("returnedAmount"), QStringLiteral("المبلغ المسترد: 50.0"));
        pos::test::screenshotIfAsked(screen.window.get(), QStringLiteral("sales-return"));
        QCOMPARE(screen.dialogs.confirmations.isEmpty(), true);
        screen.backend.reply("POST", kReturnPlace, 200, R"({"order_id": 900})");
        // Clicked here rather than through confirm(), because the question's text and title are
        // checked before it is answered.
        screen.view->findChild<QPushButton*>(QStringLiteral("confirmReturn"))->click();
        QCOMPARE(screen.dialogs.confirmations.front().message,
                 QStringLiteral("هل انت متأكد من رغبتك في ارجاع الطلب"));
        QCOMPARE(screen.dialogs.confirmations.front().title, QStringLiteral("تنبيه!"));
        screen.dialogs.confirmations.takeFirst().onYes();
        QVERIFY(pos::test::waitForRequestsToEnd());
        // The alert follows once the reply has been handled, which may be a little after the
        // request ends, hence the retrying comparison.
        QTRY_COMPARE(screen.dialogs.alertLines(), QStringList{"نجحت العملية!: تم تسجيل المرتجع"});
        // cart[0][price] carries the total of the line, not the unit price: -50.0 for a quantity
        // of -2. With a single line, paid_amount is the same sum.
        QCOMPARE(screen.posted(),
                 (QStringList{"paid_amount=-50.0", "total_tax_amount=0", "partially_paid_amount=0",
                              "payment_method=cash", "cart[0][food_id]=5", "cart[0][unit_id]=3",
                              "cart[0][variation][name]=--", "cart[0][variation][price]=0",
                              "cart[0][price]=-50.0", "cart[0][quantity]=-2",
                              "cart[0][notes]=", "order_type=take_away", "order_status=returned",
                              "active=0", "delivery_address_id=", "notes=", "order_note=مرتجع"}));
        // The lines are emptied after success, so the same return is not left on screen to be
        // confirmed again.
        QVERIFY(screen.rows().isEmpty());
        // The serial and the found order stay for another look.
        QVERIFY(screen.controller->foundOrder());
        QCOMPARE(screen.controller->serialController.text(), QStringLiteral("77"));
    }

    void lowering_data() {
        // `quantity` is what the line must hold after `typed` is applied to a line of 2. Of these
        // entries only 1 lies above 0 and below 2; the others leave the 2 in place, and the whole
        // line is then returned.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("quantity");
        QTest::newRow("lower") << "1"
                               << "1";
        QTest::newRow("more") << "3"
                              << "2";
        QTest::newRow("same") << "2"
                              << "2";
        QTest::newRow("zero") << "0"
                              << "2";
        QTest::newRow("negative") << "-1"
                                  << "2";
        QTest::newRow("text") << "abc"
                              << "2";
    }
    // Only a lower quantity above 0 is taken, through the row's input and its tick.
    void lowering() {
        QFETCH(QString, typed);
        QFETCH(QString, quantity);
        ReturnScreen screen;
        screen.backend.reply("GET", kReturnDetails, 200, returnOrder());
        screen.search(QStringLiteral("77"));
        pos::DataTable* table = screen.view->linesTable();
        // The click goes to the viewport because visualRect() is in viewport coordinates.
        // Selecting the row is what brings up the quantity input.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(0, 0)).center());
        auto* input = screen.view->findChild<pos::formTextField*>(QStringLiteral("returnQuantity"));
        QTRY_VERIFY(input->isVisible());
        // The input starts with the line's present quantity, so it is cleared before typing;
        // otherwise "1" would be added to the "2".
        QCOMPARE(input->input()->text(), QStringLiteral("2"));
        input->input()->clear();
        QTest::keyClicks(input->input(), typed);
        screen.view->findChild<QPushButton*>(QStringLiteral("applyQuantity"))->click();
        QCOMPARE(screen.controller->returnLines().front()->quantity.text(), quantity);
        // The line stays selected whether the entry was taken or refused.
        QVERIFY(screen.controller->selectedLine());
        screen.backend.reply("POST", kReturnPlace, 200, R"({"order_id": 900})");
        screen.confirm();
        QVERIFY(pos::test::waitForRequestsToEnd());
        const QStringList sent = screen.posted();
        const bool lowered = quantity == QLatin1String("1");
        // The amounts follow the quantity at the unit price of 50 / 2 = 25: one piece posts -1 and
        // -25.0, two post -2 and -50.0.
        QVERIFY(sent.contains(lowered ? "cart[0][quantity]=-1" : "cart[0][quantity]=-2"));
        QVERIFY(sent.contains(lowered ? "cart[0][price]=-25.0" : "cart[0][price]=-50.0"));
        QVERIFY(sent.contains(lowered ? "paid_amount=-25.0" : "paid_amount=-50.0"));
    }

    void refusedLookups_data() {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("asked");
        // An empty reply means that none is scripted, since text that is no number must be refused
        // before a request is made; `asked` says whether one is expected.
        QTest::newRow("not a number") << "abc" << QByteArray() << "الطلب غير موجود!" << false;
        QTest::newRow("no order") << "78" << QByteArray(R"({"errors": []})") << "الطلب غير موجود!"
                                  << true;
        QTest::newRow("a return") << "79" << returnOrder("returned") << "لا يمكن ارجاع هذا الطلب"
                                  << true;
        // The status alone would allow this order; it is the line's quantity of -2 that gets it
        // refused.
        QTest::newRow("a negative line")
            << "80" << returnOrder("delivered", "-2") << "لا يمكن ارجاع هذا الطلب" << true;
    }
    // Each refusal after a good lookup: the user told, the table emptied, nothing to return.
    void refusedLookups() {
        QFETCH(QString, serial);
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        QFETCH(bool, asked);
        ReturnScreen screen;
        // Good for one lookup only, so the second search can't be answered with this order again.
        // The table has to be filled first, or finding it empty at the end would prove nothing.
        screen.backend.replyOnce("GET", kReturnDetails, {200, returnOrder()});
        screen.search(QStringLiteral("77"));
        QCOMPARE(screen.rows().size(), 1);
        // Forgets the first lookup, so the count at the end covers the second search alone: 1 when
        // it reached the back-end, 0 when it was refused beforehand.
        screen.backend.clearRequests();
        if (!reply.isEmpty())
            screen.backend.reply("GET", kReturnDetails, 200, reply);
        screen.search(serial);
        QCOMPARE(screen.dialogs.alertLines(), QStringList{"فشلت العملية!: " + message});
        QVERIFY(screen.rows().isEmpty());
        QVERIFY(!screen.controller->foundOrder());
        QCOMPARE(screen.backend.requestsTo(kReturnDetails).size(), size_t(asked ? 1 : 0));
    }

    // With every line removed the return goes without cart fields.
    void noLines() {
        ReturnScreen screen;
        screen.backend.reply("GET", kReturnDetails, 200, returnOrder());
        screen.search(QStringLiteral("77"));
        // Removes the line through the controller; the empty table on the next line shows that the
        // view follows the controller's list.
        screen.controller->removeItem(screen.controller->returnLines().front());
        QVERIFY(screen.rows().isEmpty());
        screen.backend.reply("POST", kReturnPlace, 200, R"({})");
        screen.confirm();
        QVERIFY(pos::test::waitForRequestsToEnd());
        for (const QString& field : screen.posted())
            QVERIFY2(!field.startsWith(QStringLiteral("cart")), qPrintable(field));
        // This reply has no order_id, and no alert is expected for it, neither of success nor of
        // failure.
        QVERIFY(screen.dialogs.alerts.isEmpty());
    }

    // A second confirmation while the first is on its way sends nothing; leaving then lets the
    // late reply find nobody.
    void oneReturnPerConfirmation() {
        ReturnScreen screen;
        screen.backend.reply("GET", kReturnDetails, 200, returnOrder());
        screen.search(QStringLiteral("77"));
        // The reply is held back for 200 ms, which leaves time for the second attempt and for
        // leaving the screen.
        screen.backend.reply("POST", kReturnPlace,
                             {200, R"({"order_id": 900})", "application/json", 200});
        screen.confirm();
        QVERIFY(
            !screen.view->findChild<QPushButton*>(QStringLiteral("confirmReturn"))->isEnabled());
        // The button is disabled by now, so the controller is called directly: it has to refuse a
        // second return by itself, without relying on the view.
        pos::launch(screen.controller->placeReturnOrder(), "a second confirmation");
        // Two requests in all: the lookup and the first return.
        QVERIFY(screen.backend.waitForRequests(2));
        // The window goes first because its view still uses the controller that going back takes
        // away. The flush then carries out queued deletions before the late reply comes in.
        screen.window.reset();
        pos::RouteStack::instance().back();
        pos::test::flushDeletes();
        QVERIFY(screen.backend.waitUntilAnswered());
        // Counted only after the held-back reply has gone out, so a second post made in the
        // meantime would show up here.
        QCOMPARE(screen.backend.requestsTo(kReturnPlace).size(), size_t(1));
        QVERIFY(screen.dialogs.alerts.isEmpty());
    }

    // Leaving while the lookup is on its way.
    void leftWhileLookingUp() {
        ReturnScreen screen;
        screen.backend.reply("GET", kReturnDetails, {200, returnOrder(), "application/json", 200});
        // Typed and clicked by hand, because search() would wait for the very reply that has to be
        // still on its way.
        QTest::keyClicks(
            screen.view->findChild<pos::formTextField*>(QStringLiteral("serialField"))->input(),
            "77");
        screen.view->findChild<QPushButton*>(QStringLiteral("searchOrder"))->click();
        // Makes sure that the lookup has reached the back-end before the screen is left; otherwise
        // there might be no late reply to test.
        QVERIFY(screen.backend.waitForRequests(1));
        screen.window.reset();
        pos::RouteStack::instance().back();
        pos::test::flushDeletes();
        QVERIFY(screen.backend.waitUntilAnswered());
        QVERIFY(screen.dialogs.alerts.isEmpty());
    }
};

POS_TEST(SalesReturnTest)

#include "sales_return_test.moc"
#include "support/ui/overlays.h"
