/*
 * Walks one purchase through the demo application from end to end: record and print it, find it in
 * the list, open its page and cancel it. The demo world answers the requests, and sugarInStock()
 * asks it for the stock between the steps, so the test checks the effect on quantities as well as
 * the screens. The steps depend on each other: the print name given on the form is how the row is
 * found later, and the cancel must bring back the stock read at the start.
 */
#include "app/core/widgets/data_table.h"
#include "app/data/online/inventory_remote_datasource.h"
#include "app/modules/create_inventory_transaction/create_inventory_transaction_controller.h"
#include "app/modules/create_inventory_transaction/create_inventory_transaction_view.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/inventory_transaction/inventory_transaction_controller.h"
#include "app/modules/inventory_transaction/inventory_transaction_view.h"
#include "app/modules/inventory_transaction/widgets/inventory_transaction_details.h"
#include "app/my_app.h"
#include "app/routes/app_pages.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/route_host.h"
#include "press_named.h"
#include "support/core/demo_world.h"
#include "support/core/pdf_text.h"
#include "support/core/printing_fixture.h"
#include "support/core/readable_json.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/app_window.h"
#include "support/ui/overlays.h"
#include "transaction_screens.h"

#include <QPushButton>
#include <QTest>

namespace {

// The demo's sugar on hand, in kilos.
double sugarInStock() {
    // Returns -1 unless the search finds exactly one product, so a missing or ambiguous match
    // cannot pass for a real quantity.
    StockQuery query;
    query.key = QStringLiteral("سكر");
    const auto found = pos::test::await(InventoryRemoteDatasource().getInventoryStock(query));
    return found.size() == 1 ? found.front().availableQty.toDouble() : -1;
}

} // namespace

// The demo owner records a purchase invoice, finds it in the list, opens it and cancels it; the
// stock follows each step.
class TransactionDemoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordFindOpenCancel() {
        MyApp::applyTheme();
        pos::test::DemoWorld world;
        QVERIFY(world.signIn(QStringLiteral("demo")));
        // Stays alive for the whole test, as the printed invoice is read back from its folder as a
        // PDF.
        const printing::CaptureFolder capture;
        auto& stack = pos::RouteStack::instance();
        stack.setPages(AppPages::routes());
        pos::test::AppWindow app(QSize(1400, 900));
        stack.clearAndPush(QStringLiteral("/home"));
        QTRY_VERIFY(!pos::Registry::find<HomeController>()->isLoading());
        const double before = sugarInStock();
        // The later figures build on this one: 4.5 + 10 = 14.5 after saving, and 4.5 again after
        // the cancel.
        QCOMPARE(before, 4.5);

        stack.push(QStringLiteral("/inventory-transaction"), InvTransactionTypes::add);
        auto* list = qobject_cast<InventoryTransactionView*>(app.routes().currentPage());
        QVERIFY(list);
        pressNamed(list, "createButton");
        auto* form = qobject_cast<CreateInventoryTransactionView*>(app.routes().currentPage());
        QVERIFY(form);
        auto& entry = *form->controller();
        // The product's unit and the branch's stores are used next, so both lists must be in
        // first.
        QTRY_VERIFY(!entry.units().empty() && entry.selectedBranch());
        // Unit 3 is the kilo in the demo data, as the page's line shows below, so a quantity of 10
        // adds 10 to the stock.
        entry.pickProduct(MealModel::fromJson(
            pos::test::parsed(R"({"id":7,"name":"سكر","unit_id":3,"cost":27.5})")));
        entry.quantityController.setText(QStringLiteral("10"));
        pressNamed(form, "addButton");
        QCOMPARE(entry.details().size(), size_t(1));
        entry.setStore(entry.branchStores().front());
        // A name of its own makes this transaction recognisable among the rows of the list.
        entry.setPrintName(QStringLiteral("INV-77"));
        entry.setReviewed(true);
        pressNamed(form, "saveAndPrintButton");
        QTRY_VERIFY(pos::test::topOverlay());
        QVERIFY(
            pos::test::overlayTexts(pos::test::topOverlay()).contains(QStringLiteral("تم الحفظ")));
        // The file is waited for separately, because the success message does not prove that
        // printing is done.
        QTRY_COMPARE(capture.files().size(), 1);
        QVERIFY(pos::test::pdfText(capture.path() + QStringLiteral("/") + capture.files().first())
                    .contains(QStringLiteral("سكر")));
        // The message is closed before going back, so that the later topOverlay() finds the cancel
        // question.
        QVERIFY(pos::test::pressOverlayButton(pos::test::topOverlay(), QStringLiteral("Okay")));
        QCOMPARE(sugarInStock(), before + 10);

        stack.back();
        list = qobject_cast<InventoryTransactionView*>(app.routes().currentPage());
        QVERIFY(list);
        pressNamed(list, "searchButton");
        // The row is looked up by its print name on each poll, so the test does not depend on
        // where the list places it.
        int row = -1;
        QTRY_VERIFY([&] {
            const auto& rows = list->controller()->records();
            for (size_t i = 0; i < rows.size(); ++i)
                if (rows[i].printName == QLatin1String("INV-77"))
                    row = int(i);
            return row >= 0;
        }());
        QCOMPARE(transaction_screens::rowTexts(list->table(), row).at(4),
                 QStringLiteral("سكر x 10.0"));
        transaction_screens::screenshotIfAsked(&app.window(),
                                               QStringLiteral("demo_inventory_transactions"));

        // The first part of the first cell is the code, which opens the transaction's page.
        QVERIFY(transaction_screens::clickCellPart(list->table(), row, 0, 0));
        auto* page = qobject_cast<InventoryTransactionDetails*>(app.routes().currentPage());
        QVERIFY(page);
        // The lines table exists only once the transaction has been read.
        QTRY_VERIFY(page->linesTable());
        // After the quantity come the stock figures: 4.5 at the start, 10 added, 0 issued, 14.5 at
        // the end.
        QCOMPARE(transaction_screens::rowTexts(page->linesTable(), 0),
                 (QStringList{"سكر", "كيلو", "10.0", "4.5", "10.0", "0.0", "14.5"}));
        transaction_screens::screenshotIfAsked(&app.window(),
                                               QStringLiteral("demo_inventory_transaction_page"));
        pressNamed(page, "cancelButton");
        QVERIFY(pos::test::pressOverlayButton(pos::test::topOverlay(), QStringLiteral("نعم")));
        // Being back on the list shows that the cancel was agreed, so the stock can be read
        // straight after.
        QTRY_VERIFY(qobject_cast<InventoryTransactionView*>(app.routes().currentPage()));
        QCOMPARE(sugarInStock(), before);

        // Order matters in taking this down: replies first, then the pages, then their deferred
        // deletions, which would otherwise wait for an event loop, and the signed-in client last,
        // when no page is left to use it.
        QVERIFY(pos::test::waitForRequestsToEnd());
        stack.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ApiRequest::dropSignedInClient();
    }
};

POS_TEST(TransactionDemoTest)
#include "transaction_demo_test.moc"
