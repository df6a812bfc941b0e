#include "app/enums/inv_transaction_types.h"
#include "app/enums/master_data_keys.h"
#include "app/modules/home/home_controller.h"
#include "app/my_app.h"
#include "app/routes/app_pages.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/demo_world.h"
#include "support/core/flush.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/app_window.h"

#include <QApplication>
#include <QTest>
#include <map>

namespace {

// What the route's opener passes, naming the demo's own records.
pos::RouteArgument demoArgument(const QString& route) {
    static const std::map<QString, pos::RouteArgument> arguments{
        {QStringLiteral("/order-details"), 1015},
        {QStringLiteral("/product-details"), 1},
        {QStringLiteral("/product-inv-transactions"), 1},
        {QStringLiteral("/products"), true},
        {QStringLiteral("/units"), MasterDataKeys::units},
        {QStringLiteral("/inventory-transaction"), InvTransactionTypes::add},
        {QStringLiteral("/create-inventory-transaction"), InvTransactionTypes::add}};
    const auto found = arguments.find(route);
    return found == arguments.end() ? pos::RouteArgument() : found->second;
}

// What is alive of the screens: every widget, whatever its parent, the objects the application
// owns (network replies among them) and the controllers of the board's entry.
struct Census {
    int widgets = 0;
    int applicationObjects = 0;
    std::size_t boardControllers = 0;
};

Census census() {
    return {int(QApplication::allWidgets().size()), int(qApp->children().size()),
            pos::RouteStack::instance().entries().front()->instances().size()};
}

} // namespace

// Leaving a screen leaves nothing of it behind: once its requests have ended and it has been
// left, its page, its controllers and whatever they made are gone, on every route, as the owner
// meets them against the demo.
class RouteLifetimesDemoTest : public QObject {
    Q_OBJECT

    std::unique_ptr<pos::test::DemoWorld> world_;
    std::unique_ptr<pos::test::AppWindow> app_;

    // Opens the route above the board, lets its requests end, and leaves it.
    static bool visit(const QString& route) {
        auto& stack = pos::RouteStack::instance();
        if (!stack.push(route, demoArgument(route)) || !pos::test::waitForRequestsToEnd())
            return false;
        stack.back();
        pos::test::flushDeletes();
        return pos::test::waitForRequestsToEnd() && stack.names().size() == 1;
    }

private Q_SLOTS:
    // One back-end and one board for every route: visiting them changes nothing there.
    void initTestCase() {
        MyApp::applyTheme();
        world_ = std::make_unique<pos::test::DemoWorld>();
        QVERIFY(world_->signIn(QStringLiteral("demo")));
        pos::RouteStack::instance().setPages(AppPages::routes());
        app_ = std::make_unique<pos::test::AppWindow>(QSize(1400, 900));
        pos::RouteStack::instance().clearAndPush(QStringLiteral("/home"));
        QTRY_VERIFY(!pos::Registry::find<HomeController>()->isLoading());
        QVERIFY(pos::test::waitForRequestsToEnd());
    }

    void cleanupTestCase() {
        QVERIFY(pos::test::waitForRequestsToEnd());
        pos::RouteStack::instance().clear();
        app_.reset();
        pos::test::flushDeletes();
        ApiRequest::dropSignedInClient();
        world_.reset();
    }

    void nothingOutlivesItsRoute_data() {
        QTest::addColumn<QString>("route");
        for (const pos::RoutePage& page : AppPages::routes())
            if (page.name != QLatin1String("/home") && page.name != QLatin1String("/login"))
                QTest::newRow(qPrintable(page.name)) << page.name;
    }

    void nothingOutlivesItsRoute() {
        QFETCH(QString, route);
        // What a first visit keeps for good (a font's glyphs, a picture's cache) is not counted.
        QVERIFY(visit(route));
        const Census before = census();
        QVERIFY(visit(route));
        QVERIFY(visit(route));
        const Census after = census();
        QCOMPARE(after.widgets, before.widgets);
        QCOMPARE(after.applicationObjects, before.applicationObjects);
        QCOMPARE(after.boardControllers, before.boardControllers);
    }
};

POS_TEST(RouteLifetimesDemoTest)
#include "route_lifetimes_demo_test.moc"
