/*
 * Shows the transaction list and a transaction's page in the application window, with a fake
 * back-end giving fixed replies, and works them through clicks on cells, menus, pickers and
 * overlay buttons. openList() signs in as a given user and pushes the list with a kind;
 * listWithRows() also searches and waits for both rows. The user matters because the administrator
 * sees cancel actions that the data-entry user does not. Replies are delayed where a test needs to
 * look at, or leave, a screen while a request is open.
 */
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/date_picker.h"
#include "app/core/widgets/date_range_filter.h"
#include "app/core/widgets/menu_picker.h"
#include "app/core/widgets/search_component.h"
#include "app/data/online/api_request.h"
#include "app/modules/inventory_transaction/inventory_transaction_controller.h"
#include "app/modules/inventory_transaction/inventory_transaction_details_state.h"
#include "app/modules/inventory_transaction/inventory_transaction_view.h"
#include "app/modules/inventory_transaction/widgets/inventory_transaction_details.h"
#include "app/modules/pickers/select_client_controller.h"
#include "app/modules/pickers/widgets/select_client_widget.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/overlay.h"
#include "platform/ui/route_host.h"
#include "press_named.h"
#include "support/core/board_fixture.h"
#include "support/core/fake_backend.h"
#include "support/core/flush.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "transaction_screens.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using pos::test::FakeBackend;
using namespace transaction_screens;

namespace {

const QString kListPath = QStringLiteral("v1/vendor/inventory/list");
const QString kShow15 = QStringLiteral("v1/vendor/inventory/show/15");
const QString kCancel15 = QStringLiteral("v1/vendor/inventory/cancel/15");

// The second row has no user and no details, so its client and product cells must come out blank.
const QByteArray kListReply = R"({"status":true,"data":[
  {"id":15,"Code":"T-1","PrintName":"55","Date":"2024-03-05",
   "user":{"id":3,"text":"مورد","f_name":"مورد"},
   "details":[{"UnitQty":"2","product":{"id":11,"name":"سكر"}}]},
  {"id":16,"Code":"T-2","PrintName":"56","Date":"2024-03-06"}]})";

// The figures agree with each other: 2 boxes of 12 add 24, and 4.5 + 24 = 28.5 at the end.
const QByteArray kShowReply = R"({"status":true,"data":{"id":15,"Code":"T-1","PrintName":"55",
  "Type":"ADD","BillAddress":"المعادي","Notes":"دفعة مارس","Date":"2024-03-05",
  "user":{"id":3,"text":"مورد","f_name":"مورد"},
  "details":[{"UnitQty":"2","Qty_Start":"4.5","Qty_Added":"24","Qty_Issued":"0","Qty_End":"28.5",
              "product":{"id":11,"name":"سكر"},
              "unit":{"id":3,"code":"U3","name":"كرتونة","active":1,"parent_id":1,"value":"12"}}]}})";

using pos::test::flushDeletes;

// The list under the page may still be reading its stores and client types, so the cancel
// need not be the last request sent.
bool cancelSent(const pos::test::FakeBackend& backend) {
    // Searches the log by path, and tests for an empty result before front() is read.
    const auto sent = backend.requestsTo(kCancel15);
    return !sent.empty() && sent.front().method == "DELETE";
}

} // namespace

// The transaction list and a transaction's page as the application shows them.
class TransactionListScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenWorld> world_;

    // The kind travels as the route's argument. Returns null if the page on top is not the list,
    // and does not wait for the list's own filter reads, which may still be running.
    InventoryTransactionView* openList(const QString& who, InvTransactionTypes kind) {
        world_->open(who);
        pos::RouteStack::instance().push(QStringLiteral("/inventory-transaction"), kind);
        return qobject_cast<InventoryTransactionView*>(world_->app->routes().currentPage());
    }

    // The list stays empty until a search, so the button is pressed and both rows waited for. Null
    // stands for failure, as QVERIFY cannot be used in a function that returns a value.
    InventoryTransactionView* listWithRows(const QString& who) {
        InventoryTransactionView* view = openList(who, InvTransactionTypes::add);
        if (!view)
            return nullptr;
        pressNamed(view, "searchButton");
        if (!QTest::qWaitFor([view] { return view->table()->model()->rowCount() == 2; }))
            return nullptr;
        return view;
    }

private Q_SLOTS:
    // Standing replies for the list and for transaction 15; tests that need a delay set their own
    // over them.
    void init() {
        world_ = std::make_unique<ScreenWorld>();
        world_->backend.reply("GET", kListPath, 200, kListReply);
        world_->backend.reply("GET", kShow15, 200, kShowReply);
    }

    // The window and the back-end go together, so no reply may still be on its way.
    void cleanup() {
        QVERIFY(pos::test::waitForRequestsToEnd());
        world_.reset();
    }

    // The rows as listed; the administrator's cancel icon beside everyone's print icon.
    void rows_data() {
        // The expected number is the count of icons in the last cell: cancel and print for the
        // owner, print alone for data entry.
        QTest::addColumn<QString>("who");
        QTest::addColumn<int>("actions");
        QTest::newRow("owner") << QStringLiteral("owner") << 2;
        QTest::newRow("data entry") << QStringLiteral("dataentry") << 1;
    }

    void rows() {
        QFETCH(QString, who);
        QFETCH(int, actions);
        InventoryTransactionView* view = listWithRows(who);
        QVERIFY(view);
        auto* table = view->table();
        // The last cell holds icons, so its text is empty; the icons are counted separately below.
        // The quantity "2" from the reply is shown as 2.0.
        QCOMPARE(rowTexts(table, 0),
                 (QStringList{"T-1", "55", "مورد", "2024-03-05", "سكر x 2.0", ""}));
        QCOMPARE(rowTexts(table, 1), (QStringList{"T-2", "56", "", "2024-03-06", "", ""}));
        QCOMPARE(cellParts(table, 0, 5), actions);
        if (who == QLatin1String("owner"))
            screenshotIfAsked(&world_->window(), QStringLiteral("inventory_transactions"));
    }

    // The point of sale's kind offers no "انشاء" until another kind is chosen in the menu.
    void typeMenu() {
        InventoryTransactionView* view =
            openList(QStringLiteral("owner"), InvTransactionTypes::pos);
        QVERIFY(view);
        // The button is left out altogether for this kind, not just disabled, so the test looks
        // for its absence.
        QVERIFY(!view->findChild<QPushButton*>(QStringLiteral("createButton")));
        auto* menu = view->findChild<pos::MenuPicker*>(QStringLiteral("typeMenu"));
        QCOMPARE(menu->text(), QStringLiteral("نقطة بيع"));
        QMenu* open = menu->openMenu();
        QStringList entries;
        for (QAction* action : open->actions())
            entries << action->text();
        QCOMPARE(entries, (QStringList{"فاتورة شراء", "اذن صرف", "هالك", "رصيد افتتاحي", "نقطة بيع",
                                       "مرتجع مبيعات", "مرتجع شراء", "اعادة تقييم المخزون"}));
        // Index 2 is "هالك" in the order checked above, a kind that can be created.
        open->actions().at(2)->trigger();
        // The button appears some time after the choice, so it is polled for, and the menu is
        // looked up again instead of using the earlier pointer.
        QTRY_VERIFY(view->findChild<QPushButton*>(QStringLiteral("createButton")));
        QCOMPARE(view->findChild<pos::MenuPicker*>(QStringLiteral("typeMenu"))->text(),
                 QStringLiteral("هالك"));
        pressNamed(view, "createButton");
        QCOMPARE(pos::RouteStack::instance().names().last(),
                 QStringLiteral("/create-inventory-transaction"));
    }

    // A picked date goes into the filter and a cancelled picker clears it; a picked client
    // closes its sheet.
    void filters() {
        InventoryTransactionView* view =
            openList(QStringLiteral("owner"), InvTransactionTypes::add);
        QVERIFY(view);
        auto& list = *view->controller();
        // The first round confirms the picker untouched, which must give today's date; the second
        // cancels it, which must empty the filter and not keep the earlier date.
        QTest::mouseClick(view->dates()->fromBox(), Qt::LeftButton);
        auto* picker = world_->window().findChild<pos::DatePicker*>();
        QVERIFY(picker);
        // The picker reaches back 3600 days from today and starts on today.
        QCOMPARE(picker->calendar()->minimumDate(), QDate::currentDate().addDays(-3600));
        QCOMPARE(picker->calendar()->selectedDate(), QDate::currentDate());
        pressNamed(picker, "okButton");
        QTRY_COMPARE(list.fromDate(), std::optional(QDate::currentDate()));
        QTest::mouseClick(view->dates()->fromBox(), Qt::LeftButton);
        // A new picker is waited for and looked up again, since the first one was closed by its
        // button.
        QTRY_VERIFY(world_->window().findChild<pos::DatePicker*>());
        pressNamed(world_->window().findChild<pos::DatePicker*>(), "cancelButton");
        QTRY_VERIFY(!list.fromDate());

        // The client box is the first search box found in the view, so a box placed before it
        // would break this lookup.
        auto* clientBox = view->findChildren<pos::SearchComponent*>().first();
        QTest::mouseClick(clientBox->findChild<QToolButton*>(QStringLiteral("listButton")),
                          Qt::LeftButton);
        auto* sheet = world_->window().findChild<SelectClientWidget*>();
        QVERIFY(sheet);
        CustomerSearchModel supplier;
        supplier.id = 3;
        supplier.text = QStringLiteral("مورد");
        // The customer is put straight into the sheet's list, so the test needs no reply to a
        // customer search.
        sheet->controller().customers.set({supplier});
        sheet->controller().pickCustomer(0);
        // The filter has its client as soon as the pick returns; the box's text and the closing of
        // the sheet follow later and are polled for.
        QCOMPARE(list.client()->id, OptInt(3));
        QTRY_COMPARE(clientBox->shownText(), QStringLiteral("مورد"));
        QTRY_VERIFY(pos::test::showingOverlays().isEmpty());
    }

    // The administrator cancels a row from its icon after the question.
    void cancelFromTheList() {
        world_->backend.reply("DELETE", kCancel15, 200, R"({"status":true,"message":""})");
        InventoryTransactionView* view = listWithRows(QStringLiteral("owner"));
        QVERIFY(view);
        // Row 0, column 5, part 0: the cancel icon comes first in the owner's action cell, before
        // the print icon.
        QVERIFY(clickCellPart(view->table(), 0, 5, 0));
        pos::Overlay* question = pos::test::topOverlay();
        QVERIFY(question);
        QVERIFY(pos::test::overlayTexts(question).contains(QStringLiteral("تنبيه!")));
        QVERIFY(pos::test::pressOverlayButton(question, QStringLiteral("نعم")));
        // The row goes only after the back-end has agreed, so the count is polled for.
        QTRY_COMPARE(view->table()->model()->rowCount(), 1);
        QVERIFY(cancelSent(world_->backend));
    }

    // The code opens the page: its header, its lines, and "حذف" for the administrator only.
    void page_data() {
        QTest::addColumn<QString>("who");
        QTest::addColumn<bool>("canCancel");
        QTest::newRow("owner") << QStringLiteral("owner") << true;
        QTest::newRow("data entry") << QStringLiteral("dataentry") << false;
    }

    void page() {
        QFETCH(QString, who);
        QFETCH(bool, canCancel);
        InventoryTransactionView* view = listWithRows(who);
        QVERIFY(view);
        // The code in the first cell is the link to the page; the page is pushed at once but its
        // content comes with the reply.
        QVERIFY(clickCellPart(view->table(), 0, 0, 0));
        auto* page =
            qobject_cast<InventoryTransactionDetails*>(world_->app->routes().currentPage());
        QVERIFY(page);
        QCOMPARE(page->id, qint64(15));
        // There is no lines table until the transaction has been read, so its presence marks the
        // page as loaded.
        QTRY_VERIFY(page->linesTable());
        QStringList values;
        // The header's value labels share one object name, so they are gathered together and
        // compared in their order on the page.
        for (QLabel* value : page->findChildren<QLabel*>(QStringLiteral("value")))
            values << value->text();
        QCOMPARE(values, (QStringList{"T-1", "55", "فاتورة شراء", "مورد", "المعادي", "دفعة مارس"}));
        QCOMPARE(rowTexts(page->linesTable(), 0),
                 (QStringList{"سكر", "كرتونة", "2.0", "4.5", "24.0", "0.0", "28.5"}));
        // The button must be missing for data entry, not merely disabled.
        QCOMPARE(bool(page->findChild<QPushButton*>(QStringLiteral("cancelButton"))), canCancel);
        if (canCancel)
            screenshotIfAsked(&world_->window(), QStringLiteral("inventory_transaction_page"));
    }

    // "نعم" on the page keeps the question open until the reply, then closes it and the page.
    void cancelOnThePage() {
        // The 150 ms delay leaves time to see the question still open after the request has gone
        // out.
        world_->backend.reply(
            "DELETE", kCancel15,
            {.status = 200, .body = R"({"status":true,"message":"تم"})", .delayMs = 150});
        world_->open(QStringLiteral("owner"));
        auto& stack = pos::RouteStack::instance();
        stack.push(QStringLiteral("/inventory-transaction"), InvTransactionTypes::add);
        // Opens the page by its id over a list that was never searched, so the cancel does not
        // depend on a loaded row.
        openInventoryTransactionDetails(15);
        auto* page =
            qobject_cast<InventoryTransactionDetails*>(world_->app->routes().currentPage());
        QVERIFY(page);
        QTRY_VERIFY(page->linesTable());
        pressNamed(page, "cancelButton");
        QVERIFY(pos::test::pressOverlayButton(pos::test::topOverlay(), QStringLiteral("نعم")));
        QTRY_VERIFY(cancelSent(world_->backend));
        // The cancel has been sent but not answered, so the question must still be the one overlay
        // showing.
        QCOMPARE(pos::test::showingOverlays().size(), 1);
        // The page's route leaves the stack only after the agreeing reply; by then the question
        // must be closed too.
        QTRY_COMPARE(stack.names().last(), QStringLiteral("/inventory-transaction"));
        QVERIFY(pos::test::showingOverlays().isEmpty());
    }

    // The list and the page go while their reads are on their way.
    void leavingWhileLoading() {
        // Both reads are slowed so that they are still open when the two screens are left.
        world_->backend.reply("GET", kListPath,
                              {.status = 200, .body = kListReply, .delayMs = 200});
        world_->backend.reply("GET", kShow15, {.status = 200, .body = kShowReply, .delayMs = 200});
        InventoryTransactionView* view =
            openList(QStringLiteral("owner"), InvTransactionTypes::add);
        QVERIFY(view);
        pressNamed(view, "searchButton");
        openInventoryTransactionDetails(15);
        // The list's two filter reads, its search and the page's read add up to four, so the wait
        // lets them get under way before leaving.
        QTRY_VERIFY(world_->backend.requests().size() >= 4);
        // The first step back leaves the page, the second the list under it.
        pos::RouteStack::instance().back();
        pos::RouteStack::instance().back();
        // Runs the deferred deletions now, so that the replies arrive after the views are gone and
        // must raise no overlay.
        flushDeletes();
        QVERIFY(pos::test::waitForRequestsToEnd());
        QVERIFY(pos::test::showingOverlays().isEmpty());
    }
};

POS_TEST(TransactionListScreenTest)
#include "transaction_list_screen_test.moc"
