/*
 * Drives the product movements page through the application's window, with a fake back-end giving
 * the replies, and checks what a user would read, click and see requested. Each test starts from a
 * fresh world that init() scripts with the full history; a test that needs another reply scripts
 * it before the load it is meant for. openMovements() returns as soon as the route is pushed,
 * while loaded() also waits for the tables. Request counts include the page's first load, so the
 * first request a test causes itself is number 2.
 */
#include "app/core/widgets/bar_chart.h"
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/date_picker.h"
#include "app/core/widgets/date_range_filter.h"
#include "app/modules/inventory_transaction/widgets/inventory_transaction_details.h"
#include "app/modules/product_inv_transactions/product_inv_transactions_controller.h"
#include "app/modules/product_inv_transactions/product_inv_transactions_view.h"
#include "app/modules/products/widgets/create_product.h"
#include "movements_fixture.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/route_host.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "support/ui/screen_world.h"
#include "support/ui/screenshots.h"
#include "support/ui/table_cells.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>

using namespace movements_fixture;

namespace {

// Collects the texts of the labels with this object name, at any depth below root. isVisibleTo()
// skips labels hidden within root but does not ask whether root itself is on screen, so a hidden
// line is missing from the list and does not appear as an empty text.
QStringList movementTexts(const QWidget* root, const char* name) {
    QStringList texts;
    for (const QLabel* label : root->findChildren<QLabel*>(QString::fromLatin1(name)))
        if (label->isVisibleTo(root))
            texts << label->text();
    return texts;
}

void pressMovementsButton(QWidget* root, const char* name) {
    auto* button = root->findChild<QPushButton*>(QString::fromLatin1(name));
    // Puts the missing button's name in the failure message and returns before the null pointer is
    // clicked.
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The shown page's stack: the indicator (0) or the page (1).
int movementsPage(ProductInvTransactionsView* view) {
    // Takes the first stacked widget found under the view, so the page's own stack has to stay the
    // one the search meets first.
    return view->findChild<QStackedWidget*>()->currentIndex();
}

} // namespace

// A product's movements as the application shows them.
class MovementsScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<pos::test::ScreenWorld> world_;

    // Returns without waiting for the reply, for tests that look at the loading state, a failed
    // load or leaving early. The result is null when another page is on top.
    ProductInvTransactionsView* openMovements(const char* config = "{}") {
        world_->open(QStringLiteral("owner"), config);
        pos::RouteStack::instance().push(QStringLiteral("/product-inv-transactions"), 42);
        return qobject_cast<ProductInvTransactionsView*>(world_->app->routes().currentPage());
    }

    // The sales table appears only with a product's reply, so its presence marks the end of the
    // first load; null means it did not come within the wait.
    ProductInvTransactionsView* loaded(const char* config = "{}") {
        ProductInvTransactionsView* view = openMovements(config);
        if (!view || !QTest::qWaitFor([view] { return view->salesTable() != nullptr; }))
            return nullptr;
        // Lets events queued while the page was filled run before a test reads or clicks it.
        QTest::qWait(20);
        return view;
    }

private Q_SLOTS:
    void init() {
        world_ = std::make_unique<pos::test::ScreenWorld>();
        world_->backend.reply("GET", kMovementsPath, 200, kDetail);
        // Answers the page that movements() opens from the code "T-9", whose header carries id 15.
        world_->backend.reply("GET", QStringLiteral("v1/vendor/inventory/show/15"), 200,
                              R"({"status":true,"data":{"id":15,"Code":"T-9","Type":"DAMAGE"}})");
    }

    void cleanup() {
        // Requests end and overlays close while the window and the back-end still exist;
        // destroying the world comes last.
        QVERIFY(pos::test::waitForRequestsToEnd());
        pos::test::closeOverlays();
        world_.reset();
    }

    // The figures: the stock at cost and at price from a product with a cost and no price, the
    // sales totals as the reply writes them ("--" for none), and the product box, whose
    // wholesale line shows in market mode only.
    void figures_data() {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QStringList>("productLines");
        // A configuration without is_restaurant counts as market mode. The product has no price,
        // so its price line ends after the colon.
        QTest::newRow("market") << QByteArray("{}")
                                << QStringList{"اسم المنتج:سكر", "تكلفة المنتج:2.0",
                                               "سعر المنتج:", "سعر المنتج جملة:1.5"};
        QTest::newRow("restaurant")
            << QByteArray(R"({"is_restaurant":1})")
            << QStringList{"اسم المنتج:سكر", "تكلفة المنتج:2.0", "سعر المنتج:"};
    }

    void figures() {
        QFETCH(QByteArray, config);
        QFETCH(QStringList, productLines);
        ProductInvTransactionsView* view = loaded(config.constData());
        QVERIFY(view);
        QCOMPARE(
            movementTexts(view, "cardTitle"),
            (QStringList{"موجود في المخزن", "تقييم المخزون بالتكلفة", "تقييم المخزون بسعر البيع",
                         "اجمالي المبيعات", "مبيعات الفترة", "مبيعات اليوم"}));
        // Traced from the reply: 10 on hand at cost 2 gives 20.0, and with no price the value at
        // price is 0.0. The totals come as the number 42.5, the text "12" and a null, shown as
        // "--".
        QCOMPARE(movementTexts(view, "cardValue"),
                 (QStringList{"10", "20.0", "0.0", "42.5", "12", "--"}));
        QCOMPARE(movementTexts(view, "productLine"), productLines);
        // One picture is enough, so only the market row takes it.
        if (config == "{}")
            pos::test::screenshotIfAsked(&world_->window(), QStringLiteral("product_movements"));
    }

    // A product without a cost shows 0 at cost; without lines both charts say there is nothing.
    void emptyHistory() {
        // Replaces the reply set by init(), so it must come before loaded() sends the request.
        world_->backend.reply("GET", kMovementsPath, 200, kEmpty);
        ProductInvTransactionsView* view = loaded();
        QVERIFY(view);
        // 4 on hand at a price of 7.5 gives 30.0. The missing cost gives "0", while the missing
        // price in figures() gives "0.0"; the two texts differ.
        QCOMPARE(movementTexts(view, "cardValue").mid(0, 3), (QStringList{"4", "0", "30.0"}));
        QCOMPARE(view->salesTable()->model()->rowCount(), 0);
        QCOMPARE(view->detailsTable()->model()->rowCount(), 0);
        QVERIFY(!view->salesChart() && !view->stockChart());
        QCOMPARE(movementTexts(view, "noData"),
                 (QStringList{"لا يوجد بيانات متاحة لعرضها", "لا يوجد بيانات متاحة لعرضها"}));
    }

    // The sales lines with their chart, one bar a line; "التفاصيل" opens the order.
    void sales() {
        ProductInvTransactionsView* view = loaded();
        QVERIFY(view);
        // The first cell has no text of its own, as it holds the clickable part. 14:05 is shown as
        // 02:05 PM, and the price text "30" as 30.0.
        QCOMPARE(pos::test::rowTexts(view->salesTable(), 0),
                 (QStringList{"", "2024-03-05 02:05 PM", "2", "30.0"}));
        QVERIFY(view->salesChart());
        QCOMPARE(view->salesChart()->labels(), (QStringList{"2024-03-05", "2024-03-05"}));
        // Both lines fall on one day, yet their prices stay two bars and are not added up to 42.5.
        QCOMPARE(view->salesChart()->heights(), (std::vector<double>{30, 12.5}));
        QCOMPARE(view->salesChart()->color(), pos::greenColor);
        QVERIFY(pos::test::clickCellPart(view->salesTable(), 0, 0, 0));
        QCOMPARE(pos::RouteStack::instance().names().last(), QStringLiteral("/order-details"));
        // The history was request 1, so the order's details are request 2, asked for with the
        // order number of the clicked row.
        QVERIFY(world_->backend.waitForRequests(2));
        QCOMPARE(world_->backend.last().rawQuery, QByteArray("order_id=77"));
    }

    // The movements with their chart of the quantities left; a code opens its transaction's
    // page, and a line without a header that of none.
    void movements() {
        ProductInvTransactionsView* view = loaded();
        QVERIFY(view);
        // The quantities arrive as texts such as "2" and are shown with one decimal; the type
        // DAMAGE is shown by its Arabic word. The last cell, 6.0, is the quantity left.
        QCOMPARE(pos::test::rowTexts(view->detailsTable(), 0),
                 (QStringList{"T-9", "2024-03-04", "هالك", "سكر", "كيلو", "2.0", "4.0", "2.0",
                              "0.0", "6.0"}));
        // This movement has no header, product or unit, so those five cells are empty. Quantities
        // absent from the reply read as 0.0, while the given ones, 1 and 5.5, stay.
        QCOMPARE(pos::test::rowTexts(view->detailsTable(), 1),
                 (QStringList{"", "", "", "", "", "1.0", "0.0", "0.0", "0.0", "5.5"}));
        QVERIFY(view->stockChart());
        QCOMPARE(view->stockChart()->labels(), (QStringList{"2024-03-04", ""}));
        QCOMPARE(view->stockChart()->heights(), (std::vector<double>{6, 5.5}));
        auto* scroll = view->findChild<QScrollArea*>();
        // The scroll range is known only after the layout has run; set earlier, the value would be
        // held at a maximum of 0 and the page would not move.
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        pos::test::screenshotIfAsked(&world_->window(), QStringLiteral("product_movements_lower"));
        QVERIFY(pos::test::clickCellPart(view->detailsTable(), 0, 0, 0));
        QTRY_VERIFY(
            qobject_cast<InventoryTransactionDetails*>(world_->app->routes().currentPage()));
        QVERIFY(world_->backend.waitForRequests(2));
        // The number in the path is the transaction's id, 15, not the code "T-9" that was clicked.
        QCOMPARE(world_->backend.last().path, QStringLiteral("v1/vendor/inventory/show/15"));
    }

    // "بحث" reloads with the dates picked: the indicator stands in for the movements table only,
    // and a cancelled picker clears its date.
    void reload() {
        ProductInvTransactionsView* view = loaded();
        QVERIFY(view);
        QTest::mouseClick(view->dates()->fromBox(), Qt::LeftButton);
        auto* picker = world_->window().findChild<pos::DatePicker*>();
        QVERIFY(picker);
        // The calendar runs from 3600 days ago to today, and the day selected below must lie
        // within it to be taken.
        QCOMPARE(picker->calendar()->minimumDate(), QDate::currentDate().addDays(-3600));
        QCOMPARE(picker->calendar()->maximumDate(), QDate::currentDate());
        picker->calendar()->setSelectedDate(QDate(2024, 3, 1));
        pressMovementsButton(picker, "okButton");
        // The controller keeps the picked day as the moment it starts, and the choice arrives
        // through the event loop, hence the wait.
        QTRY_COMPARE(view->controller()->fromDate(), std::optional(QDate(2024, 3, 1).startOfDay()));
        // The 200 ms delay keeps the reload running long enough for the checks below to see the
        // page in between.
        world_->backend.reply("GET", kMovementsPath,
                              {.status = 200, .body = kEmpty, .delayMs = 200});
        pressMovementsButton(view, "searchButton");
        QVERIFY(view->detailsLoading());
        // The old figure stays readable during the reload; it turns to 4 only when the new reply
        // is in.
        QCOMPARE(movementTexts(view, "cardValue").value(0), QStringLiteral("10"));
        // With the button disabled, a second search cannot be started while this one runs.
        QVERIFY(!view->findChild<QPushButton*>(QStringLiteral("searchButton"))->isEnabled());
        QVERIFY(world_->backend.waitForRequests(2));
        QCOMPARE(world_->backend.last().rawQuery,
                 QByteArray("product_id=42&from_date=2024-03-01&to_date"));
        QTRY_COMPARE(movementTexts(view, "cardValue").value(0), QStringLiteral("4"));
        QTRY_VERIFY(!view->detailsLoading());

        QTest::mouseClick(view->dates()->fromBox(), Qt::LeftButton);
        QTRY_VERIFY(world_->window().findChild<pos::DatePicker*>());
        // The 1st of March is still set at this point, so the bare from_date in the third request
        // shows that cancelling removed it.
        pressMovementsButton(world_->window().findChild<pos::DatePicker*>(), "cancelButton");
        QTRY_VERIFY(!view->controller()->fromDate());
        pressMovementsButton(view, "searchButton");
        QVERIFY(world_->backend.waitForRequests(3));
        QCOMPARE(world_->backend.last().rawQuery, QByteArray("product_id=42&from_date&to_date"));
    }

    // A failed first load shows the filter row over an empty page, so "بحث" can try again;
    // "تعديل" waits for a product.
    void failedFirstLoad() {
        // Must be scripted before the page opens, since opening it sends the first request.
        world_->backend.dropConnection("GET", kMovementsPath);
        ProductInvTransactionsView* view = openMovements();
        QVERIFY(view);
        // The indicator shows right after the push; the switch to the page comes only once the
        // connection has failed.
        QCOMPARE(movementsPage(view), 0);
        QTRY_COMPARE(movementsPage(view), 1);
        QVERIFY(!view->salesTable());
        // The pointer is kept across the retry, so the last check also shows that the same button
        // gets enabled and is not built anew.
        auto* edit = view->findChild<QPushButton*>(QStringLiteral("editButton"));
        QVERIFY(!edit->isEnabled());
        // The failure is told in an overlay, which is closed before the click so that it does not
        // cover the page.
        QTRY_VERIFY(pos::test::topOverlay());
        pos::test::closeOverlays();
        world_->backend.reply("GET", kMovementsPath, 200, kDetail);
        pressMovementsButton(view, "searchButton");
        QTRY_VERIFY(view->salesTable());
        QVERIFY(edit->isEnabled());
    }

    // "تعديل" opens the product form on the reply's product in a bottom sheet.
    void editProduct() {
        ProductInvTransactionsView* view = loaded();
        QVERIFY(view);
        pressMovementsButton(view, "editButton");
        // Looked up without waiting, so the sheet has to be built within the click itself.
        auto* form = world_->window().findChild<CreateProduct*>();
        QVERIFY(form);
        // The form must hold the product from the reply; the id 42 shows it did not open as an
        // empty form for a new one.
        QCOMPARE(form->meal()->id, OptInt(42));
        QCOMPARE(pos::test::showingOverlays().size(), 1);
    }

    // Leaving while the history is on its way lets its late reply land on nothing.
    void leavingWhileLoading() {
        world_->backend.reply("GET", kMovementsPath,
                              {.status = 200, .body = kDetail, .delayMs = 200});
        ProductInvTransactionsView* view = openMovements();
        QVERIFY(view);
        // Leaving makes sense for this test only after the request has reached the back-end and
        // before its reply, due 200 ms later.
        QVERIFY(world_->backend.waitForRequests(1));
        pos::RouteStack::instance().back();
        QVERIFY(pos::test::waitForRequestsToEnd());
        // Gives the late reply's handlers time to run. Nothing is compared afterwards: a handler
        // that touched the closed page would show as a crash.
        QTest::qWait(50);
    }
};

POS_TEST(MovementsScreenTest)
#include "movements_screen_test.moc"
