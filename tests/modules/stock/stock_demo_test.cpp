/*
 * Signs in with the demo account, opens the stock list above the home page in an application
 * window, and presses the more button until a press adds no rows. Row counts are read from the
 * table's model, while the page number comes from the view's controller, so the two are checked
 * against each other at the end. The route stack and the signed-in client outlive the window's
 * scope, so the test clears the one and drops the other itself.
 */
#include "app/core/widgets/data_table.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/stock/stock_controller.h"
#include "app/modules/stock/stock_view.h"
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

#include <QPushButton>
#include <QTest>

// The demo owner turns the stock list's pages: twenty products a page until the last.
class StockDemoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pages() {
        MyApp::applyTheme();
        pos::test::DemoWorld world;
        QVERIFY(world.signIn(QStringLiteral("demo")));
        auto& stack = pos::RouteStack::instance();
        stack.setPages(AppPages::routes());
        {
            pos::test::AppWindow app(QSize(1400, 900));
            stack.clearAndPush(QStringLiteral("/home"));
            QTRY_VERIFY(!pos::Registry::find<HomeController>()->isLoading());
            stack.push(QStringLiteral("/stock"));
            auto* view = qobject_cast<StockView*>(app.routes().currentPage());
            QVERIFY(view);
            auto* more = view->findChild<QPushButton*>(QStringLiteral("moreButton"));
            QTRY_COMPARE(view->table()->model()->rowCount(), 20);
            // By quantity, the emptiest shelf first.
            bool isNumber = false;
            // A failed conversion also gives 0.0, so the flag is what tells an empty shelf from
            // text that is no number.
            const double first = pos::test::rowTexts(view->table(), 0).at(1).toDouble(&isNumber);
            QVERIFY(isNumber);
            QCOMPARE(first, 0.0);
            pos::test::screenshotIfAsked(&app.window(), QStringLiteral("demo_stock"));
            // Page on until a press brings nothing new; the empty last page still counts.
            int shown = 20;
            for (;;) {
                QTest::mouseClick(more, Qt::LeftButton);
                QVERIFY(pos::test::waitForRequestsToEnd());
                // A click on a disabled button does nothing, so pressing too early would leave the
                // count unchanged and end the loop before the last page.
                QTRY_VERIFY(more->isEnabled());
                const int now = view->table()->model()->rowCount();
                if (now == shown)
                    break;
                QVERIFY(now > shown && now <= shown + 20);
                shown = now;
                // Ends the test if the pages never run out.
                QVERIFY(shown < 1000);
            }
            QVERIFY(shown > 40);
            // With 45 products the presses show 40, 45 and 45 again, which leaves the controller
            // on page 4: (45 + 19) / 20 + 1.
            QCOMPARE(view->controller()->page, (shown + 19) / 20 + 1);
            QVERIFY(pos::test::waitForRequestsToEnd());
            stack.clear();
            // Runs the pending deleteLater calls while the window still exists.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        ApiRequest::dropSignedInClient();
    }
};

POS_TEST(StockDemoTest)
#include "stock_demo_test.moc"
