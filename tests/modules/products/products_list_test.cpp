/*
 * Exercises the product list: paging, edits inside cells, the status switch, deletion, and the
 * columns shown per mode and width. A test scripts the replies, opens the list, acts on the view
 * or its controller, and compares the rows with the requests recorded by the back-end. Much of it
 * is about timing, so replies are delayed or waited for to fix which request is under way when the
 * next key arrives.
 */
#include "app/core/widgets/data_table.h"
#include "app/modules/products/products_controller.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/task_launcher.h"
#include "products_fixture.h"
#include "support/core/test_registry.h"

#include <QLineEdit>
#include <QPushButton>

using namespace products_test;

namespace {

// stock_initiated is false, which is what makes the stock cell editable at first.
const QByteArray kSeven =
    R"([{"id":7,"name":"شاي","price":5.0,"available_qty":"0","stock_initiated":false,"status":1}])";

struct ListWindow : ProductsWindow {
    explicit ListWindow(bool restaurant, QSize size = {1400, 900})
        : ProductsWindow(restaurant, size) {
        // The id 5 of this single branch comes back as restaurant_id=5 in the list's queries.
        world.backend.reply("GET", kBranches, 200, R"({"data":[{"id":5,"name":"الفرع"}]})");
    }

    // Opens the list and waits for its first page. The controller is looked up after the route is
    // pushed, as opening the route is what brings it into being. The flag travels as the route's
    // argument.
    ProductsView& openList(bool inventory = false) {
        auto& view = open<ProductsView>(QStringLiteral("/products"), inventory);
        controller = pos::Registry::find<ProductsController>();
        if (!QTest::qWaitFor([this] { return !controller->isLoading(); }))
            qFatal("the products did not load");
        return view;
    }

    void press(const char* name) {
        // Several buttons may share an object name, so the first visible one is pressed; a hidden
        // one would not take the click.
        const auto buttons = app.window().findChildren<QPushButton*>(QString::fromLatin1(name));
        for (auto* button : buttons) {
            if (button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        qFatal("no such button");
    }

    // Opens the cell's editor and gives it.
    QLineEdit* editCell(ProductsView& view, int row, ProductRows::Column column) {
        auto* table = view.table();
        // The columns shown depend on mode and width, so the model translates the column's name
        // into its current position.
        const QModelIndex index = table->model()->index(row, controller->meals.columnOf(column));
        // Making the cell current opens its editor (the table edits on any trigger).
        table->setCurrentIndex(index);
        // Asking for an editor that is already open would fail, so edit is called only when making
        // the cell current did not open one.
        if (!table->indexWidget(index))
            table->edit(index);
        auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(index));
        // The result is null when the cell opened no line edit. The old text is selected so that
        // the first key typed replaces it.
        if (editor) {
            editor->setFocus();
            editor->selectAll();
        }
        return editor;
    }

    // The bodies of the price change requests in the order they arrived, since the last
    // clearRequests.
    QStringList changeBodies() const {
        QStringList bodies;
        for (const auto& request : world.backend.requestsTo(kChangePrice))
            bodies << QString::fromUtf8(request.body);
        return bodies;
    }

    QPointer<ProductsController> controller;
};

// The whole body expected for a price change: the fields that were not edited are sent as null
// rather than left out.
QString priceChange(int price) {
    return QStringLiteral(
               R"({"id":7,"price":%1,"whole_sale_qty":null,"whole_sale_price":null,"qty":null})")
        .arg(price);
}

} // namespace

class ProductsListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { pos::test::closeOverlays(); }

    // The first page for the filters, then the next pages; "بحث" starts over at page 1, and a
    // product already listed is not added again.
    void loadsPageByPage() {
        ListWindow w(false);
        const QString all = productsOf(0);
        // Page 1 brings 1 and 2, page 2 brings 2 and 3, and later pages bring 4. The list
        // therefore grows from 2 to 3, not 4, because product 2 is already there, and then to 4.
        w.world.backend.replyOnce("GET", all, {200, R"([{"id":1},{"id":2}])"});
        w.world.backend.replyOnce("GET", all, {200, R"([{"id":2},{"id":3}])"});
        w.world.backend.reply("GET", all, 200, R"([{"id":4}])");
        w.openList();
        const QString query =
            QStringLiteral("GET v1/vendor/product/products/0?key&restaurant_id=5&barcoded&"
                           "category_id=0&status&stock_intiated&page=%1&is_pos=1");
        // The query names the branch, so the branches have to be in before the first page is asked
        // for.
        QCOMPARE(w.world.sent(),
                 (QStringList{"GET v1/vendor/categories?parent_id&key&is_pos=1&is_inventory=0",
                              "GET v1/vendor/pos/restaurants", query.arg(1)}));
        w.press("moreButton");
        QTRY_COMPARE(w.controller->meals.size(), 3);
        w.press("moreButton");
        QTRY_COMPARE(w.controller->meals.size(), 4);
        w.press("searchButton");
        // The new search clears the four rows, and its page 1 gets the standing reply with product
        // 4 alone.
        QTRY_COMPARE(w.controller->meals.size(), 1);
        w.press("moreButton");
        // This page brings product 4 again and the row count stays at 1, so the fifth request is
        // the only thing to wait for.
        QTRY_COMPARE(w.world.backend.requestsTo(all).size(), 5u);
        QCOMPARE(w.world.sent().mid(3),
                 (QStringList{query.arg(2), query.arg(3), query.arg(1), query.arg(2)}));
        QVERIFY(w.screenshot(QStringLiteral("product-list")) ||
                qEnvironmentVariableIsEmpty("POS_SCREENSHOT_DIR"));
    }

    // A price goes per keystroke, one request a cell at a time and the latest value last; an
    // emptied cell sends nothing; the stock count goes on Enter and then reads as text.
    void sendsCellChangesInOrder() {
        ListWindow w(false);
        w.world.backend.reply("GET", productsOf(0), 200, kSeven);
        w.world.backend.reply("PUT", kChangePrice, 200, R"({"status":true})");
        auto& view = w.openList();

        auto* price = w.editCell(view, 0, ProductRows::Column::price);
        QVERIFY(price);
        w.type(price, QStringLiteral("12"));
        // The first key sends 1; the second is typed while that request is under way and goes out
        // as 12 after it.
        QTRY_COMPARE(w.changeBodies().size(), 2);
        QCOMPARE(w.changeBodies(), (QStringList{priceChange(1), priceChange(12)}));

        // The cell's last reply is in before the next typing, so that typing starts a request.
        QVERIFY(pos::test::waitForRequestsToEnd());
        w.world.backend.clearRequests();
        // The 300 ms delay holds the request for 1 open while 2 and 3 are typed. The value 12 in
        // between is overtaken and never sent, so the bodies are 1 and then 123.
        w.world.backend.replyOnce("PUT", kChangePrice,
                                  {.status = 200, .body = R"({"status":true})", .delayMs = 300});
        price->selectAll();
        w.type(price, QStringLiteral("123"));
        QTRY_COMPARE(w.changeBodies().size(), 2);
        QVERIFY(w.world.backend.waitUntilAnswered());
        QCOMPARE(w.changeBodies(), (QStringList{priceChange(1), priceChange(123)}));

        // Besides being answered, the last change has to be finished here, or it could land in the
        // log after it is cleared.
        QVERIFY(pos::test::waitForRequestsToEnd());
        w.world.backend.clearRequests();
        price->selectAll();
        QTest::keyClick(price, Qt::Key_Delete);
        QTest::qWait(50);
        QCOMPARE(w.changeBodies(), QStringList());

        // Opening this editor moves the current cell and closes the price editor, so the price
        // pointer must not be used from here on.
        auto* stock = w.editCell(view, 0, ProductRows::Column::stock);
        QVERIFY(stock);
        // The emptied cell, closed, shows the last number it sent.
        const auto& rows = w.controller->meals;
        QCOMPARE(rows.index(0, rows.columnOf(ProductRows::Column::price)).data().toString(),
                 QStringLiteral("123"));
        w.type(stock, QStringLiteral("5"));
        // Gives a request per keystroke, as the price has, time to show up; the stock count must
        // wait for Enter.
        QTest::qWait(50);
        QCOMPARE(w.changeBodies(), QStringList());
        QTest::keyClick(stock, Qt::Key_Return);
        QTRY_COMPARE(w.changeBodies(),
                     QStringList{QStringLiteral(R"({"id":7,"price":null,"whole_sale_qty":null,)"
                                                R"("whole_sale_price":null,"qty":5})")});
        // The count is taken once: after the reply the product is marked as counted, and the cell
        // gives up its editable flag.
        QTRY_VERIFY(w.controller->meals.at(0).stockInitiated);
        const QModelIndex cell =
            w.controller->meals.index(0, w.controller->meals.columnOf(ProductRows::Column::stock));
        QCOMPARE(cell.data().toString(), QStringLiteral("5"));
        QVERIFY(!(cell.flags() & Qt::ItemIsEditable));
    }

    // A refused change is told and the cell keeps what was typed; a refused switch goes back.
    void tellsARefusedChange() {
        ListWindow w(false);
        w.world.backend.reply("GET", productsOf(0), 200, kSeven);
        w.world.backend.reply("PUT", kChangePrice, 500, R"({"message":"x"})");
        // The status change goes out as a GET, so the refusal is scripted for that method.
        w.world.backend.reply("GET", kStatus, 500, R"({"message":"x"})");
        auto& view = w.openList();
        auto* price = w.editCell(view, 0, ProductRows::Column::price);
        w.type(price, QStringLiteral("8"));
        QTRY_COMPARE(ProductsWindow::topTexts().mid(1, 1), QStringList{"تعذر حفظ التعديل"});
        const QModelIndex cell =
            w.controller->meals.index(0, w.controller->meals.columnOf(ProductRows::Column::price));
        QCOMPARE(cell.data().toString(), QStringLiteral("8"));
        // Both refusals show the same text, so the first alert has to go, or the check below could
        // be met by it.
        pos::test::closeOverlays();

        pos::launch(w.controller->updateStatus(7, false), "test");
        // Checked at once, without waiting: the switch changes before the reply, and the refusal
        // then sets it back to 1.
        QCOMPARE(w.controller->meals.at(0).status, 0);
        QTRY_COMPARE(w.controller->meals.at(0).status, 1);
        QTRY_COMPARE(ProductsWindow::topTexts().mid(1, 1), QStringList{"تعذر حفظ التعديل"});
    }

    // Deleting asks first; a refusal shows the back-end's message.
    void asksBeforeDeleting() {
        ListWindow w(false);
        w.world.backend.reply("GET", productsOf(0), 200, kSeven);
        // The refusal comes with HTTP status 200 and "status":false in the body, so the HTTP code
        // alone does not decide the outcome.
        w.world.backend.reply("DELETE", kDelete, 200, R"({"status":false,"message":"X"})");
        w.openList();
        w.controller->askDelete(7);
        // The first two texts of the overlay are its title and its question; the buttons' texts
        // are left out of the comparison.
        QCOMPARE(ProductsWindow::topTexts().mid(0, 2),
                 (QStringList{"تنبيه!", "هل انت متأكد من رغبتك في حذف المنتج؟"}));
        QVERIFY(pos::test::pressOverlayButton(pos::test::topOverlay(), QStringLiteral("نعم")));
        QTRY_COMPARE(w.world.backend.requestsTo(kDelete).size(), 1u);
        // The id goes in the body of the DELETE, not in its path.
        QCOMPARE(w.world.backend.requestsTo(kDelete)[0].body, QByteArray(R"({"id":7})"));
        QTRY_COMPARE(ProductsWindow::topTexts().mid(1, 1), QStringList{"X"});
    }

    // Each mode runs at two widths. At 600 both modes lose their price columns, and the market
    // also loses its stock column and both filters.
    void columnsByModeAndWidth_data() {
        QTest::addColumn<bool>("restaurant");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<bool>("marketFilters");
        QTest::newRow("restaurant")
            << true << 1400 << QStringList{"الكود", "الاسم", "السعر", ""} << false;
        QTest::newRow("market") << false << 1400
                                << QStringList{"الاسم",          "السعر", "سعر الجملة",
                                               "اقل عدد للجملة", "الجرد", ""}
                                << true;
        QTest::newRow("narrow restaurant")
            << true << 600 << QStringList{"الكود", "الاسم", ""} << false;
        QTest::newRow("narrow market") << false << 600 << QStringList{"الاسم", ""} << false;
    }
    void columnsByModeAndWidth() {
        QFETCH(bool, restaurant);
        QFETCH(int, width);
        QFETCH(QStringList, columns);
        QFETCH(bool, marketFilters);
        // The width is given before the list opens, so the columns are chosen for it from the
        // start.
        ListWindow w(restaurant, {width, 900});
        w.world.backend.reply("GET", productsOf(0), 200, kSeven);
        auto& view = w.openList();
        QCOMPARE(headers(*view.table()->model()), columns);
        // A filter that does not apply has to be absent from the view, not just hidden, since
        // findChild would find a hidden one too.
        QCOMPARE(view.findChild<QWidget*>("stockFilter") != nullptr, marketFilters);
        QCOMPARE(view.findChild<QWidget*>("statusFilter") != nullptr, marketFilters);
    }

    void leavesWhileLoading() {
        ListWindow w(false);
        w.world.backend.reply("GET", productsOf(0),
                              {.status = 200, .body = kSeven, .delayMs = 300});
        // Opened directly, because openList would wait for the very load that has to be
        // interrupted.
        w.open<ProductsView>(QStringLiteral("/products"), false);
        // The third request is the product page, after the categories and the branches, and its
        // reply is the delayed one.
        QVERIFY(w.world.backend.waitForRequests(3));
        w.world.leave();
        // Stays until the late reply has been delivered, so that its arrival after the screen is
        // gone is part of the test.
        QVERIFY(w.world.backend.waitUntilAnswered());
    }
};

POS_TEST(ProductsListTest)

#include "products_list_test.moc"
