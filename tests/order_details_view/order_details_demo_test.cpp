/*
 * One long test plays an owner's work on four demo orders in the running demo application,
 * clicking real widgets and reading the outcome from the details controller. Before the test, init
 * builds the application and waits for the board's staff lists. Each step goes through openOrder,
 * which unwinds the route stack to its bottom page and pushes the next order, so steps don't share
 * a screen. Afterwards cleanup lets the requests end before the application goes. Pictures of the
 * window are saved along the way when an environment variable names a directory.
 */
#include "app/core/widgets/end_drawer.h"
#include "app/core/widgets/static_map_image.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/order_details/delivery_on_map_view.h"
#include "app/modules/order_details/order_details_controller.h"
#include "app/modules/order_details/order_details_view.h"
#include "app/modules/order_details/widgets/order_cards.h"
#include "app/my_app.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/route_host.h"
#include "support/core/flush.h"
#include "support/core/recording_url_opener.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/demo_app.h"
#include "support/ui/overlays.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

// The demo owner works on the demo's orders from their details: pays one, cancels another,
// assigns a delivery man to a third and follows a picked-up order on the map.
class OrderDetailsDemoTest : public QObject {
    Q_OBJECT

    std::unique_ptr<pos::test::DemoApp> demo_;
    // This pointer and the next are borrowed from demo_: init sets them, and they are valid only
    // until cleanup resets it.
    QWidget* window_ = nullptr;
    pos::RouteHost* host_ = nullptr;

    // The order's screen above the owner's board, once the order is in.
    OrderDetailsView* openOrder(int id) {
        auto& stack = pos::RouteStack::instance();
        // Popping down to the bottom page removes the previous order's details and anything opened
        // above them, such as the map.
        while (stack.names().size() > 1)
            stack.back();
        // Runs the deletions that popping left pending, so the old screen is gone before the next
        // one is built.
        pos::test::flushDeletes();
        stack.push(QStringLiteral("/order-details"), id);
        auto* view = qobject_cast<OrderDetailsView*>(host_->currentPage());
        // The order and the delivery men are both awaited, because the drawer step needs the men.
        // A page of another type or a timeout gives null, which callers check before they use the
        // view.
        const bool loaded = view && QTest::qWaitFor([view] {
                                const OrderDetailsController& details = *view->controller();
                                return !details.isLoading() && !details.deliveryMen().empty();
                            });
        return loaded ? view : nullptr;
    }

    // Needs an order to be loaded. Looked up afresh on each call, so a polling check sees the
    // order that a reload has put in place of the earlier one.
    const Order& order(OrderDetailsView* view) { return *view->controller()->order(); }

    void screenshot(const QString& name) {
        const QString dir = qEnvironmentVariable("POS_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        // Scroll bars come and go once the layout has settled.
        QTest::qWait(100);
        // A failure here returns only from this helper; the test is marked as failed, but its
        // steps go on.
        QVERIFY(window_->grab().save(dir + QLatin1Char('/') + name, "PNG"));
    }

private Q_SLOTS:
    void initTestCase() { MyApp::applyTheme(); }

    void init() {
        demo_ = std::make_unique<pos::test::DemoApp>();
        QVERIFY(demo_->isReady());
        window_ = &demo_->app().window();
        host_ = &demo_->app().routes();
        const HomeController& home = *pos::Registry::find<HomeController>();
        // The lists arrive by request, so the test starts only once the board is filled.
        QTRY_VERIFY(!home.waiters().empty() && !home.deliveryMen().empty());
    }

    void cleanup() {
        // Replies still on their way have to land while the application exists, so the wait comes
        // before the reset.
        QVERIFY(pos::test::waitForRequestsToEnd());
        demo_.reset();
    }

    void ownerWorksOnOrders() {
        // An unpaid delivery order: paid, and closed as delivered.
        OrderDetailsView* view = openOrder(1015);
        QVERIFY(view);
        QCOMPARE(order(view).paymentStatus, QStringLiteral("unpaid"));
        screenshot(QStringLiteral("order_details_wide.png"));
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("paidButton")),
                          Qt::LeftButton);
        // A single click changes both the order's status and its payment, and both come with later
        // replies, so they are polled.
        QTRY_COMPARE(order(view).orderStatus, QStringLiteral("delivered"));
        QTRY_COMPARE(order(view).paymentStatus, QStringLiteral("paid"));
        QVERIFY(!view->findChild<QPushButton*>(QStringLiteral("paidButton")));
        QVERIFY(!view->findChild<QPushButton*>(QStringLiteral("cancelLink")));

        // Another one cancelled after the question.
        view = openOrder(1016);
        QVERIFY(view);
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("cancelLink")),
                          Qt::LeftButton);
        // The link only asks; the order is canceled after "نعم" is pressed in the topmost overlay.
        QVERIFY(pos::test::pressOverlayButton(pos::test::topOverlay(), QStringLiteral("نعم")));
        QTRY_COMPARE(order(view).orderStatus, QStringLiteral("canceled"));

        // A third given a delivery man from the drawer; his card shows him.
        view = openOrder(1017);
        QVERIFY(view);
        // Without this check, a man already on the order could make the later comparison pass with
        // nothing assigned.
        QVERIFY(!order(view).deliveryManId);
        window_->resize(650, 900);
        // The width of 650 is under the 700 where the layout turns narrow. The body is rebuilt
        // then, so widgets are looked up again from here on.
        QTRY_VERIFY(view->isNarrow());
        screenshot(QStringLiteral("order_details_narrow.png"));
        // The narrow column ends with the main pane: its action row wraps, its lines fit.
        auto* column = qobject_cast<QScrollArea*>(view->body());
        QVERIFY(column);
        column->verticalScrollBar()->setValue(column->verticalScrollBar()->maximum());
        screenshot(QStringLiteral("order_details_narrow_end.png"));
        QTest::mouseClick(view->findChild<QToolButton*>(QStringLiteral("openDrawer")),
                          Qt::LeftButton);
        QVERIFY(view->drawer()->isOpen());
        screenshot(QStringLiteral("order_details_drawer.png"));
        const auto rows =
            view->drawer()->findChildren<QPushButton*>(QStringLiteral("deliveryManRow"));
        QVERIFY(!rows.isEmpty());
        QTest::mouseClick(rows.first(), Qt::LeftButton);
        QVERIFY(pos::test::pressOverlayButton(pos::test::topOverlay(), QStringLiteral("نعم")));
        // The drawer closes as soon as the question is answered, while the order shows the man
        // only after the requests, hence a direct check here and polling below.
        QVERIFY(!view->drawer()->isOpen());
        // The first row was pressed, so this also relies on the drawer listing the men in the
        // controller's order.
        QTRY_COMPARE(order(view).deliveryManId, view->controller()->deliveryMen().front().id);
        QTRY_VERIFY(!view->findChildren<deliveryCard*>().isEmpty());
        window_->resize(1400, 900);

        // A picked-up delivery order on the map, and on the maps site.
        pos::test::RecordingUrlOpener browser;
        view = openOrder(1018);
        QVERIFY(view && order(view).track);
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("trackLink")),
                          Qt::LeftButton);
        auto* page = qobject_cast<deliveryOnMap*>(host_->currentPage());
        QVERIFY(page);
        // The page opens before its picture has arrived, so the map is polled for.
        QTRY_VERIFY(page->findChild<pos::StaticMapImage*>()->showsMap());
        screenshot(QStringLiteral("order_details_map.png"));
        QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("openMapsSite")),
                          Qt::LeftButton);
        // The recorder collects the address, so the step can count exactly one opened link.
        QCOMPARE(browser.opened.size(), 1);
    }
};

POS_TEST(OrderDetailsDemoTest)
#include "order_details_demo_test.moc"
