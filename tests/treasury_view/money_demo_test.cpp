/*
 * Runs the money screens through the real routes and widgets against the demo world, from signing
 * in to pressing the buttons. Each test gets a fresh world, window and route stack from init,
 * opens a page by its route, and works through the view's controls and its controller. Results
 * arrive through the event loop, so they are polled for. cleanup takes everything down in the
 * reverse order of use, which the next test relies on.
 */
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/form_text_field.h"
#include "app/data/online/data_parser.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/scheduled_payments/scheduled_payments_controller.h"
#include "app/modules/scheduled_payments/scheduled_payments_view.h"
#include "app/modules/scheduled_payments/widgets/store_payment.h"
#include "app/modules/treasury_review/treasury_review_controller.h"
#include "app/modules/treasury_review/treasury_review_view.h"
#include "app/my_app.h"
#include "app/routes/app_pages.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/overlay.h"
#include "platform/ui/route_host.h"
#include "support/core/demo_world.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/app_window.h"
#include "support/ui/overlays.h"
#include "support/ui/typing.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The demo owner reviews the day's orders, closes the day, and records an instalment.
class MoneyDemoTest : public QObject {
    Q_OBJECT

    std::unique_ptr<pos::test::DemoWorld> world_;
    // Declared after the world, so the window is also the first to go if cleanup does not reach
    // its end.
    std::unique_ptr<pos::test::AppWindow> app_;

    // Gives whichever page is current after the push; callers cast it and check for null, which
    // catches a wrong page.
    QWidget* open(const QString& route) {
        pos::RouteStack::instance().push(route);
        return app_->routes().currentPage();
    }

    // Looks the button up by its object name anywhere below `root`; null if there is none.
    static QPushButton* button(QWidget* root, const char* name) {
        return root->findChild<QPushButton*>(QLatin1String(name));
    }

private Q_SLOTS:
    void initTestCase() { MyApp::applyTheme(); }

    // Signing in comes before the home page opens, and the page table is set before the first
    // push. Waiting for the home controller keeps its loading out of the tests.
    void init() {
        world_ = std::make_unique<pos::test::DemoWorld>();
        QVERIFY(world_->signIn(QStringLiteral("demo")));
        auto& stack = pos::RouteStack::instance();
        stack.setPages(AppPages::routes());
        app_ = std::make_unique<pos::test::AppWindow>(QSize(1400, 900));
        stack.clearAndPush(QStringLiteral("/home"));
        QTRY_VERIFY(!pos::Registry::find<HomeController>()->isLoading());
    }

    // Requests end first, while the pages and controllers they answer to still exist. Then the
    // routes, the window, the client and the world go.
    void cleanup() {
        QVERIFY(pos::test::waitForRequestsToEnd());
        pos::RouteStack::instance().clear();
        app_.reset();
        // Objects given to deleteLater are freed only when this event is handled; it is forced
        // here while the world still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ApiRequest::dropSignedInClient();
        world_.reset();
    }

    void closingTheDay() {
        auto* view = qobject_cast<TreasuryReviewView*>(open(QStringLiteral("/treasury-review")));
        QVERIFY(view);
        auto& c = *view->controller();
        QTRY_VERIFY(!c.employees().empty() && !c.deliveryMen().empty());
        // The demo's orders are placed in the hour before its clock's moment.
        const QDate day = pos::test::demoMoment().date();
        // Covers the whole day, so the orders are found wherever the demo's moment falls in it.
        // The end time is a field of its own, so the time inside toDate is not enough.
        c.fromDate.set(QDateTime(day, QTime(0, 0)));
        c.toDate.set(QDateTime(day, QTime(23, 59)));
        c.toTime.set(QTime(23, 59));
        button(view, "searchButton")->click();
        QTRY_VERIFY(!c.orders().empty());
        // A search ticks every order it lists.
        QCOMPARE(c.selectedOrderIds().size(), c.orders().size());

        button(view, "closeDayButton")->click();
        QVERIFY(pos::test::pressOverlayButton(pos::test::topOverlay(), QStringLiteral("نعم")));
        // The overlay is tested for null first, as there may be none between the confirmation
        // closing and the alert opening.
        QTRY_VERIFY(pos::test::topOverlay() && pos::test::overlayTexts(pos::test::topOverlay())
                                                   .contains(QStringLiteral("تم اغلاق الوردية")));
        // The reload under "لم يتم التحصيل" lists nothing: every order's cash is in.
        QTRY_VERIFY(c.orders().empty());
        // Asks for uncollected orders directly, without the screen's filters, so the proof does
        // not rest on the list the screen shows.
        QVERIFY(
            pos::test::await(DataParser().getOrders(
                                 {.typesFilter = false, .statusFilter = false, .cashCollected = 0}))
                .empty());
    }

    void recordingAnInstalment() {
        auto* view =
            qobject_cast<ScheduledPaymentsView*>(open(QStringLiteral("/scheduled-payments")));
        QVERIFY(view);
        auto& c = *view->controller();
        QTRY_VERIFY(!c.payments().empty()); // the market branch's instalment due today
        // The demo already has payments, so the new one is checked by the count growing by one.
        const size_t before = c.payments().size();
        button(view, "createButton")->click();
        auto* dialog = pos::test::topOverlay()->findChild<StorePayment*>();
        QVERIFY(dialog);
        // Typing adds to what a field holds, so any prefilled text is removed first.
        dialog->orderField()->input()->clear();
        pos::test::typeText(dialog->orderField()->input(), QStringLiteral("1026"));
        dialog->amountField()->input()->clear();
        pos::test::typeText(dialog->amountField()->input(), QStringLiteral("20"));
        dialog->saveButton()->click();
        // The dialog closes by itself after saving; the list may be refilled later, so it is
        // polled separately.
        QTRY_VERIFY(pos::test::showingOverlays().isEmpty());
        QTRY_COMPARE(c.payments().size(), before + 1);
        // The new instalment is expected at the end of the list.
        QCOMPARE(c.payments().back().orderId, 1026);
        QCOMPARE(c.payments().back().amount.toDouble(), 20.0);
    }
};

POS_TEST(MoneyDemoTest)
#include "money_demo_test.moc"
