#include "app/my_app.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/flush.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/demo_app.h"
#include "support/ui/route_visits.h"

#include <QApplication>
#include <QTest>

namespace {

// The demo's order whose details open.
constexpr int kDemoOrder = 1015;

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

    std::unique_ptr<pos::test::DemoApp> demo_;

    // Opens the route above the board, lets its requests end, and leaves it.
    static bool visit(const QString& route) {
        auto& stack = pos::RouteStack::instance();
        if (!stack.push(route, pos::test::openerArgument(route, kDemoOrder)) ||
            !pos::test::waitForRequestsToEnd())
            return false;
        stack.back();
        pos::test::flushDeletes();
        return pos::test::waitForRequestsToEnd() && stack.names().size() == 1;
    }

private Q_SLOTS:
    // One back-end and one board for every route: visiting them changes nothing there.
    void initTestCase() {
        MyApp::applyTheme();
        demo_ = std::make_unique<pos::test::DemoApp>();
        QVERIFY(demo_->isReady());
        QVERIFY(pos::test::waitForRequestsToEnd());
    }

    void cleanupTestCase() {
        QVERIFY(pos::test::waitForRequestsToEnd());
        demo_.reset();
    }

    void nothingOutlivesItsRoute_data() {
        QTest::addColumn<QString>("route");
        for (const QString& route : pos::test::routesAboveTheBoard())
            QTest::newRow(qPrintable(route)) << route;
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
