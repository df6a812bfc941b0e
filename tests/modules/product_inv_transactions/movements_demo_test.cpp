/*
 * Posts a purchase straight through the API client, then opens the movements page in the
 * application's window and compares its table, chart and controller with what was booked. The
 * order matters: sign-in comes before the post, the post before the page's first load, and the
 * home page under the movements page. The window lives in an inner scope, so it is gone before the
 * signed-in client is dropped.
 */
#include "app/core/widgets/bar_chart.h"
#include "app/core/widgets/data_table.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/product_inv_transactions/product_inv_transactions_controller.h"
#include "app/modules/product_inv_transactions/product_inv_transactions_view.h"
#include "app/my_app.h"
#include "app/routes/app_pages.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/route_host.h"
#include "support/core/demo_world.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/app_window.h"
#include "support/ui/screenshots.h"
#include "support/ui/table_cells.h"

#include <QTest>
#include <nlohmann/json.hpp>

// The demo owner books a purchase of sugar, then reads the sugar's movements: the purchase is
// the last movement and the last bar of the chart.
class MovementsDemoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void afterAPurchase() {
        MyApp::applyTheme();
        pos::test::DemoWorld world;
        QVERIFY(world.signIn(QStringLiteral("demo")));
        const nlohmann::ordered_json purchase{
            {"Type", "ADD"},
            {"ExtStore_Code", 12},
            {"PrintName", "INV-5100"},
            {"Details", {{{"Product_Code", 7}, {"Unit_Code", 3}, {"QTY", 10}, {"Cost", 27.5}}}}};
        // Awaited to the end, so the purchase is already stored when the page asks for its
        // history.
        const pos::ApiReply stored = pos::test::await(
            ApiRequest::postRequest(purchase, QStringLiteral("v1/vendor/inventory/store"), true));
        QCOMPARE(stored.data.root().toJson().value("status", false), true);

        auto& stack = pos::RouteStack::instance();
        stack.setPages(AppPages::routes());
        {
            pos::test::AppWindow app(QSize(1400, 900));
            stack.clearAndPush(QStringLiteral("/home"));
            QTRY_VERIFY(!pos::Registry::find<HomeController>()->isLoading());
            stack.push(QStringLiteral("/product-inv-transactions"), 7);
            // The cast gives null if another page is on top, which the next check turns into a
            // plain failure.
            auto* view = qobject_cast<ProductInvTransactionsView*>(app.routes().currentPage());
            QVERIFY(view);
            QTRY_VERIFY(view->detailsTable());
            QTRY_VERIFY(!view->detailsLoading());
            // The demo data may hold earlier movements, so the purchase is looked for in the last
            // row and not at a fixed index.
            const int rows = view->detailsTable()->model()->rowCount();
            QVERIFY(rows >= 1);
            const QStringList last = pos::test::rowTexts(view->detailsTable(), rows - 1);
            QCOMPARE(last.at(2), QStringLiteral("فاتورة شراء"));
            QCOMPARE(last.at(3), QStringLiteral("سكر"));
            QCOMPARE(last.at(5), QStringLiteral("10.0"));
            QVERIFY(view->stockChart());
            // Column 9 holds the quantity left after the movement, and the last bar must have that
            // same height.
            QCOMPARE(view->stockChart()->heights().back(), last.at(9).toDouble());
            QCOMPARE(view->controller()->productDetail()->product.availableQty.text(),
                     QStringLiteral("14.5"));
            pos::test::screenshotIfAsked(&app.window(), QStringLiteral("demo_product_movements"));
            // Requests end before the pages go, and the deferred deletions are run by hand while
            // the window still exists.
            QVERIFY(pos::test::waitForRequestsToEnd());
            stack.clear();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        ApiRequest::dropSignedInClient();
    }
};

POS_TEST(MovementsDemoTest)
#include "movements_demo_test.moc"
