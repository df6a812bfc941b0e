/*
 * Opens the stock route in a test world whose backend gives scripted replies, then works the
 * screen through its widgets. Three views of the same state are compared: what the table shows,
 * what the controller holds and the raw query the backend received. A test that needs to see the
 * loading state sets a delayed reply before the action that sends the request. The world is built
 * afresh for each test and torn down once its requests have ended.
 */
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/progress_indicator.h"
#include "app/modules/stock/stock_controller.h"
#include "app/modules/stock/stock_view.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/route_host.h"
#include "stock_fixture.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/screen_world.h"
#include "support/ui/screenshots.h"
#include "support/ui/table_cells.h"
#include "support/ui/typing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

using namespace stock_fixture;

namespace {

// The second product has no id and a fractional quantity, and it alone has a cost, so one reply
// covers the defaults for an absent id and an absent cost.
const QByteArray kRice =
    R"({"status":true,"data":[{"id":3,"name":"أرز","available_qty":"5","price":10.5},
                              {"name":"بلا رقم","available_qty":2.5,"price":2,"cost":1.5}]})";

// The table shares a stacked widget with whatever stands in for it while there are no rows, so
// being the current widget is what counts as shown.
bool stockTableShown(StockView* view) {
    auto* stack = qobject_cast<QStackedWidget*>(view->table()->parentWidget());
    return stack && stack->currentWidget() == view->table();
}

} // namespace

// The stock list as the application shows it.
class StockScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<pos::test::ScreenWorld> world_;

    StockView* openStock() {
        world_->open(QStringLiteral("owner"));
        pos::RouteStack::instance().push(QStringLiteral("/stock"));
        return qobject_cast<StockView*>(world_->app->routes().currentPage());
    }

private Q_SLOTS:
    // Later replies for the same path, set inside a test, take the place of these.
    void init() {
        world_ = std::make_unique<pos::test::ScreenWorld>();
        world_->backend.reply("GET", kBranchesPath, 200, kBranchesReply);
        world_->backend.reply("GET", kCategoriesPath, 200, kCategoriesReply);
        world_->backend.reply("GET", kStockPath, 200, kRice);
    }

    // Replies still on their way need the backend inside the world, so the world goes last.
    void cleanup() {
        QVERIFY(pos::test::waitForRequestsToEnd());
        world_.reset();
    }

    // The indicator until the first page, then the rows with their values as plain numbers;
    // a row's icon opens its product's movements.
    void rows() {
        // The delay leaves time to see the screen before its rows arrive; it must be set before
        // the screen opens and asks for them.
        world_->backend.reply("GET", kStockPath, {.status = 200, .body = kRice, .delayMs = 150});
        StockView* view = openStock();
        QVERIFY(view);
        QVERIFY(!stockTableShown(view));
        QTRY_VERIFY(!view->controller()->isLoading());
        // The controller stops loading before the delayed page is in, so the end of loading alone
        // must not bring up an empty table.
        QVERIFY(!stockTableShown(view));
        QTRY_COMPARE(view->table()->model()->rowCount(), 2);
        QVERIFY(stockTableShown(view));
        auto* table = view->table();
        // The values are quantity times price and quantity times cost: 5 x 10.5 = 52.5, and 0 as
        // this product has no cost.
        QCOMPARE(pos::test::rowTexts(table, 0), (QStringList{"أرز", "5", "52.5", "0", ""}));
        // Here 2.5 x 2 = 5.0 and 2.5 x 1.5 = 3.75.
        QCOMPARE(pos::test::rowTexts(table, 1), (QStringList{"بلا رقم", "2.5", "5.0", "3.75", ""}));
        QStringList headings;
        for (int column = 0; column < 4; ++column)
            headings << table->model()->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(headings, (QStringList{"المنتج", "الكمية", "تقييم المخزون بسعر البيع",
                                        "تقييم المخزون بتكلفة الشراء"}));
        pos::test::screenshotIfAsked(&world_->window(), QStringLiteral("stock"));

        QVERIFY(pos::test::clickCellPart(table, 0, 4, 0));
        QCOMPARE(pos::RouteStack::instance().names().last(),
                 QStringLiteral("/product-inv-transactions"));
        // The branches, the categories and the first page make three requests, so the fourth is
        // the one for the movements.
        QVERIFY(world_->backend.waitForRequests(4));
        QCOMPARE(world_->backend.last().rawQuery, QByteArray("product_id=3&from_date&to_date"));
        pos::RouteStack::instance().back();
        QVERIFY(pos::test::clickCellPart(table, 1, 4, 0));
        QVERIFY(world_->backend.waitForRequests(5));
        // A product without an id asks for the movements of id 0.
        QCOMPARE(world_->backend.last().rawQuery, QByteArray("product_id=0&from_date&to_date"));
    }

    // The search row: the field is never required, each choice offers "الكل" first, the box
    // starts ticked, and the buttons send what the filters hold.
    void searchRow() {
        StockView* view = openStock();
        QVERIFY(view);
        QTRY_COMPARE(view->table()->model()->rowCount(), 2);
        auto& stock = *view->controller();
        QVERIFY(view->searchField()->validate());
        pos::test::typeText(view->searchField()->input(), QStringLiteral("أر"));
        QCOMPARE(stock.key, OptText(QStringLiteral("أر")));
        QVERIFY(view->orderByQtyBox()->isChecked());
        QTest::mouseClick(view->orderByQtyBox(), Qt::LeftButton);
        QVERIFY(!stock.orderByQty());

        auto* branches = view->findChild<pos::DropDownButtonBase*>(QStringLiteral("branchChoice"));
        QVERIFY(branches);
        QCOMPARE(branches->comboBox()->itemText(0), QStringLiteral("الكل"));
        QCOMPARE(branches->shownText(), QStringLiteral("الفرع الأول"));
        // Emitting the signal by hand stands for the user's choice; entry 0 is "الكل", which
        // clears the branch instead of selecting one.
        branches->comboBox()->activated(0);
        QVERIFY(!stock.selectedBranch());
        auto* categories =
            view->findChild<pos::DropDownButtonBase*>(QStringLiteral("categoryChoice"));
        QCOMPARE(categories->comboBox()->count(), 3);
        // Two categories come after "الكل", so index 2 is the second of them, id 8.
        categories->comboBox()->activated(2);
        QCOMPARE(stock.selectedCategory()->id, OptInt(8));

        // Forgets the requests made on opening, so that the wait below is for the search itself.
        world_->backend.clearRequests();
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("searchButton")),
                          Qt::LeftButton);
        QVERIFY(world_->backend.waitForRequests(1));
        // A cleared branch still sends its name, with no value, and the typed letters go as
        // percent-encoded UTF-8.
        QCOMPARE(world_->backend.last().rawQuery,
                 QByteArray("restaurant_id&category_id=8&key=%D8%A3%D8%B1&page=1&"
                            "order_by_qty=false"));
    }

    // "المزيد" shows the indicator under the table and takes no second press meanwhile.
    void moreIndicator() {
        StockView* view = openStock();
        QVERIFY(view);
        QTRY_COMPARE(view->table()->model()->rowCount(), 2);
        QVERIFY(view->moreIndicator()->isHidden());
        // Set after the first page is in, so the delay holds back the second page and the busy
        // state can be observed.
        world_->backend.reply("GET", kStockPath,
                              {.status = 200, .body = page({11, 12}), .delayMs = 150});
        auto* more = view->findChild<QPushButton*>(QStringLiteral("moreButton"));
        QTest::mouseClick(more, Qt::LeftButton);
        QVERIFY(!view->moreIndicator()->isHidden());
        QVERIFY(!more->isEnabled());
        // The new page is added below the old one: 2 + 2 rows.
        QTRY_COMPARE(view->table()->model()->rowCount(), 4);
        QVERIFY(view->moreIndicator()->isHidden());
        QVERIFY(more->isEnabled());
    }

    // Leaving while a page is on its way lets its late reply land on nothing.
    void leavingWhileLoading() {
        world_->backend.reply("GET", kStockPath, {.status = 200, .body = kRice, .delayMs = 200});
        StockView* view = openStock();
        QVERIFY(view);
        // Makes sure the stock request has reached the backend before the screen goes; leaving
        // earlier would not test a late reply.
        QVERIFY(world_->backend.waitForRequests(3));
        pos::RouteStack::instance().back();
        QVERIFY(pos::test::waitForRequestsToEnd());
        // Gives the event loop some more turns, so anything still queued for the closed screen
        // runs inside this test.
        QTest::qWait(50);
    }
};

POS_TEST(StockScreenTest)
#include "stock_screen_test.moc"
