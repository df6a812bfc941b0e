/*
 * Drives the application's route table through the shared route stack and a host that shows its
 * pages, checking what a push builds and what going back releases. Before a test function or data
 * row runs, the pages are set, a new host is attached and "/home" is pushed, so a test starts one
 * page deep and a successful push makes it two. Two tests take their rows from the table itself,
 * so a new route is covered without writing a row, but one that needs an argument must also get it
 * in argumentFor().
 */
#include "app/enums/inv_transaction_types.h"
#include "app/enums/master_data_keys.h"
#include "app/modules/consumption_rate/consumption_rate_controller.h"
#include "app/modules/new_order/new_order_controller.h"
#include "app/modules/sales_report/sales_report_controller.h"
#include "app/modules/scheduled_payments/scheduled_payments_controller.h"
#include "app/routes/app_pages.h"
#include "platform/core/navigation/registry.h"
#include "platform/ui/route_host.h"
#include "support/core/flush.h"
#include "support/core/test_registry.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <memory>
#include <set>

namespace {

// The argument every opener of the route passes.
pos::RouteArgument argumentFor(const QString& route) {
    // The type held matters as much as the value: "/order-details" takes an int and is refused
    // with text or with nothing, as refusedCallsLeaveTheScreen() shows. No check depends on the 5
    // itself.
    if (route == QLatin1String("/order-details") || route == QLatin1String("/product-details") ||
        route == QLatin1String("/product-inv-transactions"))
        return 5;
    if (route == QLatin1String("/products"))
        return true;
    // This has to be the enumerator, since the same route is refused when it is given a plain int.
    if (route == QLatin1String("/units"))
        return MasterDataKeys::units;
    if (route == QLatin1String("/inventory-transaction") ||
        route == QLatin1String("/create-inventory-transaction"))
        return InvTransactionTypes::add;
    return {};
}

// Casts each isRegistered() answer to int and adds them up with a fold, so three registered types
// out of four give 3. A unary fold over + does not compile for an empty list, so at least one type
// must be named.
template <typename... T> int registeredCount() {
    return (int(pos::Registry::isRegistered<T>()) + ...);
}

} // namespace

class RoutesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The pages are set before the first push because push() finds the route by name among them.
    // The host is attached before "/home" goes in, so the counts read from it include that page.
    void init() {
        stack().setPages(AppPages::routes());
        host_ = std::make_unique<pos::RouteHost>(stack());
        host_->show();
        QVERIFY(stack().push(QStringLiteral("/home")));
    }

    // The stack outlives the test, so it is emptied here while the host still exists. The flush
    // comes last, to finish deletions that clearing and the host's end have put off.
    void cleanup() {
        stack().clear();
        host_.reset();
        pos::test::flushDeletes();
    }

    void table() {
        const auto& routes = AppPages::routes();
        // The size and three positions pin the table's order. Adding a route changes the 41, and
        // one inserted before "/daily-sales-report" also moves index 26.
        QCOMPARE(routes.size(), size_t(41));
        QCOMPARE(routes.front().name, QStringLiteral("/home"));
        QCOMPARE(routes.at(26).name, QStringLiteral("/daily-sales-report"));
        QCOMPARE(routes.back().name, QStringLiteral("/sales-return"));
        // Each entry has its own binding, the report routes included.
        std::set<const pos::Binding*> bindings;
        // The set keeps one copy of an address, so two routes sharing a binding would leave 40
        // addresses for 41 routes and fail the comparison below.
        for (const auto& page : routes)
            bindings.insert(page.binding.get());
        QCOMPARE(bindings.size(), routes.size());
    }

    void enterAndLeave_data() {
        QTest::addColumn<QString>("route");
        for (const auto& page : AppPages::routes())
            QTest::newRow(qPrintable(page.name)) << page.name;
    }

    // The screen shows, its controller is built by its first lookup, and leaving releases both.
    void enterAndLeave() {
        QFETCH(QString, route);
        QVERIFY(stack().push(route, argumentFor(route)));
        // The count is "/home" plus the route just pushed. For the "/home" row this means the same
        // route twice, one on top of the other.
        QCOMPARE(host_->count(), 2);
        // The board's binding registers the signed-in state beside its controller.
        const size_t built = route == QLatin1String("/home") ? 2 : 1;
        QCOMPARE(stack().top()->instances().size(), built);
        // QPointer turns null when its object is destroyed. The pointers are taken now because the
        // route's entry, and its list of instances with it, leaves the stack on back().
        std::vector<QPointer<QObject>> controllers(stack().top()->instances().begin(),
                                                   stack().top()->instances().end());
        QPointer<QWidget> page = host_->currentPage();

        QVERIFY(stack().back());
        pos::test::flushDeletes();
        for (const QPointer<QObject>& controller : controllers)
            QVERIFY(controller.isNull());
        QVERIFY(page.isNull());
        QCOMPARE(host_->count(), 1);
        QCOMPARE(stack().names(), QStringList{QStringLiteral("/home")});
    }

    void reportBindings_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("sales");
        QTest::addColumn<int>("consumption");
        for (const auto& page : AppPages::routes()) {
            // The name alone sorts a route into a family: "/daily-sales-report" ends in
            // "-sales-report", so its row expects 4 and 0. The consumption family has no common
            // ending and needs three patterns. A route in neither family gets no row.
            const bool sales = page.name.endsWith(QLatin1String("-sales-report"));
            const bool consumption = page.name.startsWith(QLatin1String("/consumption-rate")) ||
                                     page.name.endsWith(QLatin1String("-products-report")) ||
                                     page.name == QLatin1String("/peak-hours-report");
            if (sales || consumption)
                QTest::newRow(qPrintable(page.name))
                    << page.name << (sales ? 4 : 0) << (consumption ? 7 : 0);
        }
    }

    // Whichever report route is entered, its binding registers the whole family.
    void reportBindings() {
        QFETCH(QString, route);
        QFETCH(int, sales);
        QFETCH(int, consumption);
        QVERIFY(stack().push(route));
        // The extra parentheses keep the commas between template arguments from being read as
        // separate macro arguments. A row expecting 0 also proves that the other family is not
        // registered, neither by this route nor by an earlier row.
        QCOMPARE((registeredCount<DailySalesReportController, WeeklySalesReoprtController,
                                  MonthlySalesReportController, YearlySalesReportController>()),
                 sales);
        QCOMPARE((registeredCount<ConsumptionRateDailyController, ConsumptionRateWeeklyController,
                                  ConsumptionRateMonthlyController, ConsumptionRateYearlyController,
                                  LeastSoldProductsController, MostSoldProductsController,
                                  PeakHoursController>()),
                 consumption);
    }

    void refusedCallsLeaveTheScreen_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("argument"); // 0 none, 1 int, 2 text
        QTest::newRow("order details without id") << "/order-details" << 0;
        QTest::newRow("order details with text") << "/order-details" << 2;
        QTest::newRow("products with an int") << "/products" << 1;
        QTest::newRow("units with an int") << "/units" << 1;
        QTest::newRow("new order with an int") << "/new-order" << 1;
        QTest::newRow("unknown route") << "/nowhere" << 0;
        QTest::newRow("the splash has no route") << "/" << 0;
    }

    void refusedCallsLeaveTheScreen() {
        QFETCH(QString, route);
        QFETCH(int, argument);
        // The int 3 and the text "3" look alike when printed but differ in held type, which is
        // what the typed routes are refused on.
        const pos::RouteArgument value = argument == 1   ? pos::RouteArgument(3)
                                         : argument == 2 ? pos::RouteArgument(QStringLiteral("3"))
                                                         : pos::RouteArgument();
        // A refusal is a false return with nothing changed: the stack still names only "/home" and
        // the host still holds one page.
        QVERIFY(!stack().push(route, value));
        QCOMPARE(stack().names(), QStringList{QStringLiteral("/home")});
        QCOMPARE(host_->count(), 1);
    }

    // The order-taking controller starts with the values the cart totals rely on.
    void newOrderStart() {
        QVERIFY(stack().push(QStringLiteral("/new-order")));
        auto* fresh = pos::Registry::find<NewOrderController>();
        QVERIFY(!fresh->params().has_value());
        QCOMPARE(fresh->orderType(), OrderTypes::takeaway);
        QCOMPARE(fresh->discountType(), QStringLiteral("amount"));
        QCOMPARE(fresh->discount(), 0.0);

        // The same route is pushed over itself, so the first page stays underneath. The lookup
        // after it must give the new page's controller, with order id 7, and not the earlier one,
        // which is still alive and so cannot share its address.
        QVERIFY(stack().push(QStringLiteral("/new-order"), NewOrderParams{7, std::nullopt}));
        auto* editing = pos::Registry::find<NewOrderController>();
        QVERIFY(editing != fresh);
        QCOMPARE(editing->params()->orderId, std::optional<int>(7));

        QVERIFY(stack().push(QStringLiteral("/scheduled-payments")));
        QCOMPARE(pos::Registry::find<ScheduledPaymentsController>()->orderId, std::nullopt);
    }

private:
    static pos::RouteStack& stack() { return pos::RouteStack::instance(); }
    // Rebuilt by init() for each data row, so page counts never carry over from one row to the
    // next.
    std::unique_ptr<pos::RouteHost> host_;
};

POS_TEST(RoutesTest)
#include "routes_test.moc"
