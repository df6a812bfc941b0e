/*
 * Takes a signed-in demo owner through the side screens in one long test, using the application's
 * own route table instead of pages made for the test. init() builds the demo world, signs in and
 * waits for the home screen to load. open() then goes back to home, pushes the next route and
 * hands over its view once the requests have ended. The checks look at counts and states that the
 * demo data should produce, not at exact texts.
 */
#include "app/core/widgets/date_range_filter.h"
#include "app/core/widgets/order_card.h"
#include "app/core/widgets/static_map_image.h"
#include "app/modules/activate_delivery_men/activate_delivery_men_controller.h"
#include "app/modules/activate_delivery_men/activate_delivery_men_view.h"
#include "app/modules/canceled_orders/canceled_orders_controller.h"
#include "app/modules/canceled_orders/canceled_orders_view.h"
#include "app/modules/canceled_orders/widgets/order_list_table.h"
#include "app/modules/delivery_man_orders/delivery_man_orders_controller.h"
#include "app/modules/delivery_man_orders/delivery_man_orders_view.h"
#include "app/modules/delivery_men_track/delivery_men_track_controller.h"
#include "app/modules/delivery_men_track/delivery_men_track_view.h"
#include "app/modules/hall_tables/hall_tables_view.h"
#include "app/modules/hall_tables/widgets/table_tile.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/kitchen/kitchen_view.h"
#include "app/modules/order_logs/order_logs_view.h"
#include "app/modules/scheduled_orders/scheduled_orders_controller.h"
#include "app/modules/scheduled_orders/scheduled_orders_view.h"
#include "app/my_app.h"
#include "app/routes/app_pages.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/route_host.h"
#include "side_screen_world.h"
#include "support/core/demo_world.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/app_window.h"

#include <QPushButton>
#include <QTest>

// The demo owner opens each side screen by its route name against the demo back-end.
class SideScreensDemoTest : public QObject {
    Q_OBJECT

    std::unique_ptr<pos::test::DemoWorld> world_;
    // Hosts the pages; cleanup() destroys it before the demo world that answers their requests.
    std::unique_ptr<pos::test::AppWindow> app_;

    // Pops down to the home route and runs the pending deletions, so the screen before is gone
    // when the next one opens. A view from an earlier call must therefore not be used after
    // another open(). Gives null when the page is not a View or its requests do not end, which is
    // why callers check the result.
    template <typename View> View* open(const char* route) {
        auto& stack = pos::RouteStack::instance();
        while (stack.names().size() > 1)
            stack.back();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        stack.push(QString::fromLatin1(route));
        auto* view = qobject_cast<View*>(app_->routes().currentPage());
        return view && pos::test::waitForRequestsToEnd() ? view : nullptr;
    }

private Q_SLOTS:
    void initTestCase() { MyApp::applyTheme(); }

    void init() {
        world_ = std::make_unique<pos::test::DemoWorld>();
        QVERIFY(world_->signIn(QStringLiteral("demo")));
        auto& stack = pos::RouteStack::instance();
        stack.setPages(AppPages::routes());
        app_ = std::make_unique<pos::test::AppWindow>(QSize(1400, 900));
        stack.clearAndPush(QStringLiteral("/home"));
        // The lookup comes after "/home" is pushed, since the controller is dereferenced without a
        // check.
        HomeController& home = *pos::Registry::find<HomeController>();
        QTRY_VERIFY(!home.isLoading());
    }

    // Takes things down from the screens towards the back-end: requests end, the routes and the
    // window go, posted deletions run, and only then are the client and the demo world dropped.
    void cleanup() {
        QVERIFY(pos::test::waitForRequestsToEnd());
        pos::RouteStack::instance().clear();
        app_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ApiRequest::dropSignedInClient();
        world_.reset();
    }

    void ownerOpensEverySideScreen() {
        auto* hall = open<HallTablesView>("/hall-tables");
        QVERIFY(hall);
        QTRY_COMPARE(hall->findChildren<tableTile*>().size(), 7);
        QVERIFY(hall->findChildren<tableTile*>().last()->isFree()); // no availability given

        auto* men = open<ActivateDeliveryMenView>("/activate-delivery-men");
        QVERIFY(men);
        QTRY_COMPARE(men->controller()->deliveryMen().size(), 4u);

        auto* scheduled = open<ScheduledOrdersView>("/scheduled-orders");
        QVERIFY(scheduled);
        // The demo's clock stands at demoMoment(): its orders are scheduled one and two days
        // after it.
        const QDate day = pos::test::demoMoment().date();
        // Sets the range on the controller, without the picker. Midnight of the first day to 23:59
        // two days later touches three calendar days, hence the three sections expected below.
        scheduled->controller()->fromDate.set(QDateTime(day, QTime(0, 0)));
        scheduled->controller()->toDate.set(QDateTime(day.addDays(2), QTime(23, 59)));
        QTest::mouseClick(scheduled->range()->searchButton(), Qt::LeftButton);
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTRY_COMPARE(scheduled->sectionDates().size(), 3);
        // A lower bound, so that further demo orders in the range do not break the test.
        QTRY_VERIFY(scheduled->findChildren<pos::orderCard*>().size() >= 2);

        auto* canceled = open<CanceledOrdersView>("/canceled-orders");
        QVERIFY(canceled);
        QVERIFY(pos::test::waitForRequestsToEnd());
        // Opening has already loaded a list; the range is now set to the demo's day and searched
        // again.
        canceled->controller()->fromDate.set(QDateTime(day, QTime(0, 0)));
        canceled->controller()->toDate.set(QDateTime(day, QTime(23, 59)));
        QTest::mouseClick(canceled->range()->searchButton(), Qt::LeftButton);
        QTRY_VERIFY(canceled->table()->model()->rowCount() >= 1);

        auto* delivery = open<DeliveryManOrdersView>("/delivery-man-orders");
        QVERIFY(delivery);
        // This screen loads just the men on opening, so the orders in the table have to come from
        // the search click below.
        QTRY_VERIFY(!delivery->controller()->deliveryMen().empty());
        QTest::mouseClick(delivery->searchButton(), Qt::LeftButton);
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTRY_VERIFY(delivery->table()->model()->rowCount() >= 1);

        auto* track = open<DeliveryMenTrackView>("/delivery-men-track");
        QVERIFY(track);
        QTRY_COMPARE(track->controller()->deliveryMen().size(), 4u);
        // The picture is fetched separately from the men's list, so the map is given its own time
        // to appear.
        QTRY_VERIFY(track->map()->showsMap());

        // For these last two it is enough that the route gives the right view and its requests
        // come to an end.
        QVERIFY(open<OrderLogsView>("/order-logs"));
        QVERIFY(open<KitchenView>("/kitchen"));
    }
};

POS_TEST(SideScreensDemoTest)
#include "side_screens_demo_test.moc"
