/*
 * Drives the barcode set-up screen through clicks and key presses, then reads back both the
 * widgets and the requests the test back-end recorded. Each test builds its own BarcodeWindow,
 * whose constructor sets up the replies; replies special to a test are added before the screen
 * opens, because opening starts the loads. The saving tests then go through pickRow, setField and
 * save. Replies and typed keys arrive through the event loop, so most steps are followed by a
 * wait, and the recorded requests are cleared before a step whose own requests are counted.
 */
#include "app/core/widgets/data_table.h"
#include "app/modules/products_barcode_init/products_barcode_init_controller.h"
#include "app/modules/products_barcode_init/widgets/bar_code_init.h"
#include "app/modules/products_barcode_init/widgets/menue_items.h"
#include "modules/products/products_fixture.h"
#include "platform/core/navigation/registry.h"
#include "support/core/test_registry.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

using namespace products_test;

namespace {

const QString kAddBarcode = QStringLiteral("v1/categories/add-barcode-product");
const QString kRemoveBarcode = QStringLiteral("v1/categories/remove-barcode-product");

// Sets up one branch, two categories and one product, and finds the screen's widgets by object
// name. The ids come back in the expected requests: branch 3 as restaurant_id=3, category 7 as
// category_id=7 and product 11 as food_id=11.
struct BarcodeWindow : ProductsWindow {
    explicit BarcodeWindow(const QByteArray& branches = R"({"data":[{"id":3,"name":"فرع"}]})")
        : ProductsWindow(false) {
        // The first categories request gets the two chips. Later ones fall through to the empty
        // list below, so asking for the children of category 7 adds no further chips.
        world.backend.replyOnce("GET", kCategories,
                                {200, R"([{"id":7,"name":"أرز"},{"id":9,"name":"زيت"}])"});
        world.backend.reply("GET", kCategories, 200, "[]");
        world.backend.reply("GET", kBranches, 200, branches);
        world.backend.reply("GET", productsOf(7), 200,
                            R"([{"id":11,"name":"أرز مصري","description":"كيس","price":38.5}])");
    }

    // Returns once the products are in and no request is running. A test that replaces the reply
    // for category 7 must still send exactly one product, because the wait is for a list of size 1
    // and qFatal ends the whole run when it times out.
    ProductsBarcodeInitView& openScreen() {
        auto& view = open<ProductsBarcodeInitView>(QStringLiteral("/products-barcode-init"));
        // The controller can be looked up only after the route is open, since opening is what
        // registers it.
        controller = pos::Registry::find<ProductsBarcodeInitController>();
        if (!QTest::qWaitFor([this] { return controller->meals().size() == 1; }))
            qFatal("the products did not load");
        // Requests still running here would otherwise be recorded after a test's clearRequests and
        // spoil its counts.
        pos::test::waitForRequestsToEnd();
        return view;
    }

    // findChildren also returns hidden chips, so visibility is checked as well as the text. The
    // result is null when no visible chip has that text.
    QPushButton* chip(const QString& text) {
        for (auto* chip : app.window().findChildren<QPushButton*>("categoryChip"))
            if (chip->text() == text && chip->isVisible())
                return chip;
        return nullptr;
    }

    // Gives an empty string while no visible chip is checked, so a QTRY_COMPARE on it simply polls
    // again.
    QString highlighted() {
        for (auto* chip : app.window().findChildren<QPushButton*>("categoryChip"))
            if (chip->isChecked() && chip->isVisible())
                return chip->text();
        return {};
    }

    pos::formTextField* field(const char* name) {
        return app.window().findChild<pos::formTextField*>(QString::fromLatin1(name));
    }

    // The label reads "BARCODE" alone without a code and "BARCODE:\n 6221" with one.
    QString shownCode() { return app.window().findChild<QLabel*>("scannedCode")->text(); }

    // visualRect is in viewport coordinates and item views take their mouse events there, so the
    // click goes to the viewport and not to the table itself.
    void pickRow(int row) {
        auto* table = app.window().findChild<pos::DataTable*>("barcodeMealsTable");
        const QRect cell = table->visualRect(table->model()->index(row, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }

    void save() {
        QTest::mouseClick(app.window().findChild<QPushButton*>("saveBarcode"), Qt::LeftButton);
    }

    // The controller belongs to the route, not to this struct; the QPointer turns null if it is
    // destroyed first.
    QPointer<ProductsBarcodeInitController> controller;
};

} // namespace

class BarcodeInitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each test and each data row, so an alert left open can't be read by topTexts in
    // the next one.
    void cleanup() { pos::test::closeOverlays(); }

    // The first category's products of the chosen branch; "الكل" lists category 0; typing a
    // search highlights "الكل" at once and lists only when submitted.
    void listsByCategoryAndSearch() {
        BarcodeWindow w;
        w.openScreen();
        QCOMPARE(w.highlighted(), QStringLiteral("أرز"));
        // The opening requests are looked up by content, not by position, so their order is free.
        // "key" and "status" have no value yet and go as bare keys.
        const QStringList sent = w.world.sent();
        QVERIFY2(sent.contains("GET v1/vendor/product/products/7?key&restaurant_id=3&barcoded=1&"
                               "category_id=7&status&stock_intiated&page=1"),
                 qPrintable(sent.join('\n')));
        QVERIFY(sent.contains("GET v1/vendor/categories?parent_id=7"));
        QVERIFY(w.screenshot(QStringLiteral("barcode-setup")) ||
                qEnvironmentVariableIsEmpty("POS_SCREENSHOT_DIR"));

        w.world.backend.clearRequests();
        QTest::mouseClick(w.chip(QStringLiteral("الكل")), Qt::LeftButton);
        QTRY_COMPARE(w.world.backend.requestsTo(productsOf(0)).size(), 1u);
        QTRY_COMPARE(w.highlighted(), QStringLiteral("الكل"));

        w.world.backend.clearRequests();
        QTest::mouseClick(w.chip(QStringLiteral("زيت")), Qt::LeftButton);
        QTRY_COMPARE(w.highlighted(), QStringLiteral("زيت"));
        pos::test::waitForRequestsToEnd();
        // The load started by the last chip has ended before this clear, so a request to category
        // 0 after it can come only from the search field.
        w.world.backend.clearRequests();
        setField(w.field("searchField"), QStringLiteral("ar"));
        QTRY_COMPARE(w.highlighted(), QStringLiteral("الكل"));
        // A person's Enter comes later than a scanner's would.
        QTest::qWait(250);
        QVERIFY(w.world.backend.requestsTo(productsOf(0)).empty());
        QTest::keyClick(w.field("searchField")->input(), Qt::Key_Return);
        QTRY_COMPARE(w.world.backend.requestsTo(productsOf(0)).size(), 1u);
        // The search goes to category 0 although category 9 was the last chip pressed.
        QCOMPARE(w.world.backend.requestsTo(productsOf(0))[0].rawQuery,
                 QByteArray("key=ar&restaurant_id=3&barcoded=1&category_id=0&status&"
                            "stock_intiated&page=1"));
    }

    // The save's checks, in order, each sending nothing.
    void checksBeforeSaving_data() {
        QTest::addColumn<QByteArray>("branches");
        QTest::addColumn<bool>("pickProduct");
        QTest::addColumn<QString>("alert");
        // Each row leaves out just one thing. Here a product is picked and a code typed, but there
        // is no branch.
        QTest::newRow("branch") << QByteArray(R"({"data":[]})") << true << "يجب عليك اختيار المطعم";
        QTest::newRow("product") << QByteArray(R"({"data":[{"id":3}]})") << false
                                 << "يجب عليك اختيار العنصر";
        QTest::newRow("code") << QByteArray(R"({"data":[{"id":3}]})") << true
                              << "يجب عليك ادخال الكود";
    }
    void checksBeforeSaving() {
        QFETCH(QByteArray, branches);
        QFETCH(bool, pickProduct);
        QFETCH(QString, alert);
        BarcodeWindow w(branches);
        // Replaces the constructor's reply, still with the single product that openScreen waits
        // for.
        w.world.backend.reply("GET", productsOf(7), 200, R"([{"id":11,"name":"أرز مصري"}])");
        w.openScreen();
        if (pickProduct)
            w.pickRow(0);
        // Only the "code" row leaves the field empty.
        if (alert != QStringLiteral("يجب عليك ادخال الكود"))
            setField(w.field("barcodeField"), QStringLiteral("6221"));
        w.save();
        // The first text is the title, so mid(1, 1) takes the message. On a shorter list it gives
        // an empty list, and the comparison polls on until the alert is up.
        QTRY_COMPARE(ProductsWindow::topTexts().mid(1, 1), QStringList{alert});
        QVERIFY(w.world.backend.requestsTo(kAddBarcode).empty());
    }

    // A saved code is posted for the row's product and branch; the entries are cleared after.
    void savesABarcode() {
        BarcodeWindow w;
        w.world.backend.reply("POST", kAddBarcode, 200,
                              R"({"status":true,"message":"تم الحفظ بنجاح"})");
        w.openScreen();
        w.pickRow(0);
        QTRY_VERIFY(w.controller->selectedMeal().has_value());
        setField(w.field("barcodeField"), QStringLiteral("6221"));
        // Typed keys reach the field once they are known not to be a scan.
        QTRY_COMPARE(w.shownCode(), QStringLiteral("BARCODE:\n 6221"));
        w.save();
        QTRY_COMPARE(w.world.backend.requestsTo(kAddBarcode).size(), 1u);
        QCOMPARE(pos::test::CatalogueWorld::fields(w.world.backend.requestsTo(kAddBarcode)[0]),
                 (QStringList{"barcode=6221", "restaurant_id=3", "food_id=11"}));
        QTRY_COMPARE(ProductsWindow::topTexts().mid(1, 1), QStringList{"تم الحفظ بنجاح"});
        // These are compared without waiting: the entries must already be cleared when the success
        // message shows.
        QCOMPARE(w.shownCode(), QStringLiteral("BARCODE"));
        QCOMPARE(w.field("barcodeField")->text(), QString());
        QVERIFY(!w.controller->selectedMeal());
    }

    // "حفظ" stays where it was, on the screen, when a product with a long name and description is
    // picked and when a long code is typed.
    void saveKeepsItsPlace() {
        BarcodeWindow w;
        const QString longText = QStringLiteral("كيس أرز مصري فاخر حبة رفيعة ").repeated(12);
        w.world.backend.reply(
            "GET", productsOf(7), 200,
            QStringLiteral(R"([{"id":11,"name":"%1","description":"%1"}])").arg(longText).toUtf8());
        w.openScreen();
        auto* save = w.app.window().findChild<QPushButton*>("saveBarcode");
        // Moved widgets get their new geometry only when the posted layout requests are handled,
        // so these are delivered first. Mapping to the window also catches a shift of a parent,
        // which the button's own position would hide.
        const auto place = [&w, save] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            return QRect(save->mapTo(&w.app.window(), QPoint(0, 0)), save->size());
        };
        const QRect before = place();
        w.pickRow(0);
        QTRY_VERIFY(w.controller->selectedMeal().has_value());
        QCOMPARE(place(), before);
        // Ten times "6221" makes a code of 40 digits.
        setField(w.field("barcodeField"), QStringLiteral("6221").repeated(10));
        QTRY_VERIFY(w.shownCode().startsWith(QStringLiteral("BARCODE:\n 6221")));
        QCOMPARE(place(), before);
    }

    // A removal asks first; a refusal is told over the question, which stays.
    void removesABarcode() {
        BarcodeWindow w;
        w.world.backend.reply("GET", kRemoveBarcode, 200, R"({"status":false})");
        w.openScreen();
        w.controller->askRemoveBarcode(11);
        // Compared at once, since the question must be up when askRemoveBarcode returns.
        QCOMPARE(ProductsWindow::topTexts().mid(0, 2),
                 (QStringList{"تنبيه", "هل أنت متأكد من رغبتك في حذف الباركود؟"}));
        QVERIFY(pos::test::pressOverlayButton(pos::test::topOverlay(), QStringLiteral("نعم")));
        QTRY_COMPARE(w.world.backend.requestsTo(kRemoveBarcode).size(), 1u);
        QCOMPARE(w.world.backend.requestsTo(kRemoveBarcode)[0].rawQuery,
                 QByteArray("product_id=11"));
        QTRY_COMPARE(ProductsWindow::topTexts().mid(1, 1), QStringList{"فشلت العملية"});
        // The question and the failure message above it.
        QCOMPARE(pos::test::showingOverlays().size(), 2);
    }

    // Keys typed by a scanner, 50 ms apart, fill the field and the shown code.
    void scanFillsTheField() {
        BarcodeWindow w;
        w.openScreen();
        // With the focus on the table, the digits can't reach the field as plain typing into it.
        w.app.window().findChild<pos::DataTable*>("barcodeMealsTable")->setFocus();
        QWindow* handle = w.app.window().windowHandle();
        for (const char key : {'1', '2', '3'}) {
            QTest::keyClick(handle, key);
            QTest::qWait(50);
        }
        QTest::keyClick(handle, Qt::Key_Return);
        // No wait here: the closing Return must deliver the scan before keyClick comes back.
        QCOMPARE(w.field("barcodeField")->text(), QStringLiteral("123"));
        QCOMPARE(w.shownCode(), QStringLiteral("BARCODE:\n 123"));
    }

    void leavesWhileLoading() {
        BarcodeWindow w;
        // The delay keeps the products request running while the screen is left. openScreen can't
        // be used, as it would wait for a product that never comes.
        w.world.backend.reply("GET", productsOf(7), {.status = 200, .body = "[]", .delayMs = 300});
        w.open<ProductsBarcodeInitView>(QStringLiteral("/products-barcode-init"));
        QTRY_COMPARE(w.world.backend.requestsTo(productsOf(7)).size(), 1u);
        w.world.leave();
        // Stays until the late reply has been sent, so that it is answered after the screen was
        // left.
        QVERIFY(w.world.backend.waitUntilAnswered());
    }
};

POS_TEST(BarcodeInitTest)

#include "barcode_init_test.moc"
