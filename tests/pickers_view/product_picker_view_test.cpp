/*
 * Drives the product picker against a faked backend: a test registers canned replies, brings up a
 * picker, acts on it with clicks and keys, then checks the products picked, the table's text or
 * the requests sent. ShownPicker joins the picker, its active window and a wedge clock that the
 * test controls; the tests of the catalogue buttons and of closing build the bare widget instead.
 * Replies have to be registered before the picker comes up, because it starts loading by itself.
 * One test leaves the picker out and checks how two barcode listeners share a window.
 */
#include "app/core/functions/dialogs.h"
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/form_text_field.h"
#include "app/modules/pickers/search_products_controller.h"
#include "app/modules/pickers/widgets/search_products_widget.h"
#include "app/modules/products/widgets/create_product.h"
#include "picker_window.h"
#include "platform/core/navigation/registry.h"
#include "platform/ui/barcode_listener.h"
#include "platform/ui/overlay.h"
#include "support/core/board_fixture.h"
#include "support/core/fake_clock.h"
#include "support/core/picker_backend.h"
#include "support/core/picker_paths.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "support/ui/typing.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTest>

using pickers::PickerWindow;
using pos::test::PickerBackend;

using namespace picker_paths;

namespace product_picker_view_test {

// Category 4 is the first entry that serveCatalogue answers, so chooseCategory(0) leads to this
// path. A search made before a category is chosen goes to products(0), which a test has to serve
// itself.
const QString kProducts = picker_paths::products(4);
// Each row leaves something out on purpose: A has no wholesale quantity and B has no price, so the
// table must fill in 0 and 0.0.
const QByteArray kRows = R"([{"id":1,"name":"A","price":12,"whole_sale_price":5},)"
                         R"({"id":2,"name":"B","whole_sale_price":5.5,"whole_sale_qty":3}])";

// Gives the picker what it needs to start and to list one category. Call it before building the
// picker.
void serveCatalogue(PickerBackend& world) {
    // The categories come as a bare array, unlike the branches, and the second one has no name, so
    // reading them must cope with both.
    world.backend.reply("GET", kCategories, 200, R"([{"id":4,"name":"مشروبات"},{"id":5}])");
    // This branch id returns as restaurant_id=2 in the barcode lookup that the scan test expects.
    world.backend.reply("GET", kBranches, 200, R"({"data":[{"id":2,"name":"الفرع الرئيسي"}]})");
    world.backend.reply("GET", kProducts, 200, kRows);
}

// Joins the display text of every column, so an empty last cell still leaves its separator: a
// product without a barcode ends in "| 0 | ".
QString rowText(const QAbstractItemModel* model, int row) {
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column)
        cells << model->index(row, column).data().toString();
    return cells.join(QStringLiteral(" | "));
}

// Adds up the matches, so a request sent twice counts as two; the scan tests use this to tell one
// lookup from a doubled one.
int sentTo(const PickerBackend& world, const QString& path) {
    int count = 0;
    for (const auto& request : world.backend.requests())
        count += request.path == path;
    return count;
}

// A picker shown in its window once its start is in.
struct ShownPicker {
    // The callback captures this and writes to picked, and the picker is handed wedgeClock, so
    // both members are declared, and so built, before it.
    explicit ShownPicker(bool showSearchField = true, QSize size = {1400, 900})
        : picker(new SearchProductsWidget([this](const MealModel& m) { picked.push_back(m); },
                                          showSearchField, wedgeClock))
        , window(picker, &wedgeClock, size) {
        // Runs the event loop until the controller has a restaurant, so that a test's first action
        // does not race the start-up replies.
        QTRY_VERIFY(picker->controller().selectedRestaurant().has_value());
    }

    // Takes the position in the choice list, not the category's id: 0 stands for category 4 here.
    void chooseCategory(int index) {
        auto* choice =
            picker->findChild<pos::DropDownButtonBase*>(QStringLiteral("categoryChoice"));
        // Emitting activated stands for the user's choice even when the index is already current.
        // Setting the current index would not emit it, and rowsAndPicks needs the second choice of
        // 0 to search again.
        Q_EMIT choice->comboBox()->activated(index);
        QTRY_VERIFY(!picker->controller().isLoading());
    }

    // Members go in reverse order of declaration, so the window is destroyed while the clock and
    // the picked list still exist. The picker is a plain pointer that this struct never deletes.
    pos::test::FakeClock wedgeClock;
    std::vector<MealModel> picked;
    SearchProductsWidget* picker;
    PickerWindow window;
};

class ProductPickerViewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function and each data row, so that requests left over from one cannot
    // run on into the next.
    void init() { pos::test::waitForRequestsToEnd(); }

    // The number columns as the Part writes them; a tap picks the row and shows it selected.
    void rowsAndPicks() {
        PickerBackend world;
        board::signInOwner(*pos::Registry::find<HomeController>());
        serveCatalogue(world);
        ShownPicker shown;
        // Watches the model for the rest of the test and reports a broken model rule, such as a
        // wrong row signal during a reload, as a test failure.
        QAbstractItemModelTester productRows(
            shown.picker->table()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(
            QApplication::focusWidget(),
            shown.picker->findChild<pos::formTextField*>(QStringLiteral("searchField"))->input());
        // Enter in "بحث" searches with the typed text and empties the input; the text stays the
        // key of the next search.
        auto* search =
            shown.picker->findChild<pos::formTextField*>(QStringLiteral("searchField"))->input();
        // No category is chosen yet, so the typed search asks for category 0.
        world.backend.reply("GET", products(0), 200, "[]");
        pos::test::typeText(search, QStringLiteral("abc"));
        // Three quick characters are enough to count as a scan. pressEnter moves the clock past
        // the gap first, so this Enter is the user's own and searches.
        shown.window.pressEnter();
        QTRY_VERIFY(!shown.picker->controller().isLoading());
        QCOMPARE(search->text(), QString());
        QVERIFY(world.sent().last().contains(QStringLiteral("?key=abc&")));
        shown.chooseCategory(0);
        QVERIFY(world.sent().last().startsWith("GET " + kProducts + "?key=abc&"));
        pos::DataTable* table = shown.picker->table();
        const QAbstractItemModel* rows = table->model();
        QCOMPARE(rows->rowCount(), 2);
        // The price 12 is shown with a decimal while the wholesale price 5 is not, and the
        // quantity missing from the reply reads 0.
        QCOMPARE(rowText(rows, 0), QStringLiteral("A | 12.0 | 5 | 0 | "));
        QCOMPARE(rowText(rows, 1), QStringLiteral("B | 0.0 | 5.5 | 3 | "));
        QStringList headings;
        for (int column = 0; column < rows->columnCount(); ++column)
            headings << rows->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(headings,
                 (QStringList{"الاسم", "السعر", "سعر الجملة", "اقل عدد للجملة", "الباركود"}));

        // visualRect answers in viewport coordinates, so the click has to go to the viewport and
        // not to the table itself.
        const QRect cell = table->visualRect(rows->index(1, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(shown.picked.size(), 1u);
        QCOMPARE(shown.picked[0].name, QStringLiteral("B"));
        QCOMPARE(table->pickedRow(), 1);

        // Without the folder variable screenshot returns false and the second half lets the test
        // pass; with it set, a picture that could not be saved fails the test.
        QVERIFY(shown.window.screenshot(QStringLiteral("product_picker_wide")) ||
                qEnvironmentVariableIsEmpty("POS_SCREENSHOT_DIR"));

        // The tap also opened the cell's text for copying; a double click on it selects the
        // text and picks the row no further.
        auto* text = qobject_cast<QLineEdit*>(table->indexWidget(rows->index(1, 0)));
        QVERIFY(text);
        QCOMPARE(text->selectedText(), QStringLiteral("B"));
        // The line edit now covers the cell, so the double click goes to it and not to the table's
        // viewport, and the number of picks stays at 1.
        QTest::mouseDClick(text, Qt::LeftButton, {}, text->rect().center());
        QCOMPARE(text->selectedText(), QStringLiteral("B"));
        QCOMPARE(shown.picked.size(), 1u);

        // Searched again, the picked product is still shown where its row is.
        shown.chooseCategory(0);
        QCOMPARE(table->pickedRow(), 1);
        shown.window.window().resize(650, 900);
        QVERIFY(shown.window.screenshot(QStringLiteral("product_picker_narrow")) ||
                qEnvironmentVariableIsEmpty("POS_SCREENSHOT_DIR"));
    }

    void catalogueButtonsNeedDataEntry_data() {
        QTest::addColumn<QString>("who");
        QTest::addColumn<bool>("shown");
        QTest::newRow("owner") << "owner" << true;
        // One fitting role in the list is enough, whatever else the user is.
        QTest::newRow("data entry") << "dataentry,cashier" << true;
        QTest::newRow("cashier") << "cashier" << false;
        // A role that is not recognised hides the buttons just as a cashier's does.
        QTest::newRow("profile not read") << "unknown" << false;
    }
    void catalogueButtonsNeedDataEntry() {
        QFETCH(QString, who);
        QFETCH(bool, shown);
        PickerBackend world;
        board::signIn(*pos::Registry::find<HomeController>(), who);
        serveCatalogue(world);
        // The buttons are looked for right after construction, without showing the widget or
        // waiting for a reply, so the role must be known by then. The false also leaves out the
        // search field, which the last check confirms.
        SearchProductsWidget picker([](const MealModel&) {}, false);
        QStringList captions;
        for (auto* button : picker.findChildren<QPushButton*>())
            captions << button->text();
        QCOMPARE(captions.contains(QStringLiteral("اضافة منتج")), shown);
        QCOMPARE(captions.contains(QStringLiteral("تعديل منتج")), shown);
        QVERIFY(!picker.findChild<pos::formTextField*>(QStringLiteral("searchField")));
    }

    // Covers three cases in turn: editing with nothing picked gives a message, editing with a row
    // picked opens that product, and adding opens an empty form although the row is still picked.
    void theProductFormOpensForThePickedProduct() {
        PickerBackend world;
        board::signInOwner(*pos::Registry::find<HomeController>());
        serveCatalogue(world);
        ShownPicker shown;
        // Looks only among the picker's own children, so a button of an open overlay is not
        // pressed by its caption.
        const auto press = [&](const QString& caption) {
            for (auto* button : shown.picker->findChildren<QPushButton*>())
                if (button->text() == caption)
                    QTest::mouseClick(button, Qt::LeftButton);
        };
        press(QStringLiteral("تعديل منتج"));
        QCOMPARE(pos::test::overlayTexts(pos::test::topOverlay()),
                 (QStringList{"فشلت العملية!", "اختر المنتج!"}));
        QVERIFY(!shown.window.window().findChild<CreateProduct*>());
        // The message has to go first, or topOverlay would not answer with the form opened later.
        pos::test::topOverlay()->close();

        shown.chooseCategory(0);
        // Clicks the price column of the first row, where rowsAndPicks clicks the name: either
        // cell picks the product. Row 0 is the product with id 1.
        QTest::mouseClick(shown.picker->table()->viewport(), Qt::LeftButton, {},
                          shown.picker->table()
                              ->visualRect(shown.picker->table()->model()->index(0, 1))
                              .center());
        press(QStringLiteral("تعديل منتج"));
        // The cast gives null when the top overlay holds something else, so the next check also
        // proves which overlay opened.
        auto* form = qobject_cast<CreateProduct*>(pos::test::topOverlay()->content());
        QVERIFY(form);
        QCOMPARE(form->meal()->id, 1);
        pos::test::topOverlay()->close();
        press(QStringLiteral("اضافة منتج"));
        form = qobject_cast<CreateProduct*>(pos::test::topOverlay()->content());
        QVERIFY(form && !form->meal());
    }

    // One scan, one lookup, wherever the focus is. Its keys type only into the barcode box,
    // whose own Enter looks the code up; anywhere else they never type, and the Enter that ends
    // them searches nothing.
    void aScanIsOneLookupWhereverTheFocusIs_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("nothing that types") << "";
        QTest::newRow("search") << "searchField";
        QTest::newRow("barcode") << "barcodeField";
    }
    void aScanIsOneLookupWhereverTheFocusIs() {
        QFETCH(QString, focus);
        PickerBackend world;
        serveCatalogue(world);
        // The delay keeps the lookup under way while the box's text is read just after the scan;
        // by the end of the test the box has been emptied.
        world.backend.reply("GET", kBarcode,
                            {.status = 200,
                             .body = R"({"status":true,"data":{"id":9,"name":"Milk"}})",
                             .delayMs = 50});
        world.backend.reply("GET", products(0), 200, "[]");
        ShownPicker shown;
        QLineEdit* input = nullptr;
        if (focus.isEmpty()) {
            // The picker starts with the focus in its search field. Moving it to the table and
            // then clearing it leaves no widget to type into.
            shown.picker->table()->setFocus();
            QApplication::focusWidget()->clearFocus();
        } else {
            input = shown.picker->findChild<pos::formTextField*>(focus)->input();
            input->setFocus();
            QCOMPARE(QApplication::focusWidget(), input);
        }
        // Drops the start-up requests, so that the counts and the first request below belong to
        // the scan alone.
        world.backend.clearRequests();

        shown.window.scan(QStringLiteral("6221000000036"));
        const bool inBox = focus == QLatin1String("barcodeField");
        if (input)
            QCOMPARE(input->text(), inBox ? QStringLiteral("6221000000036") : QString());
        QTRY_COMPARE(shown.picked.size(), 1u);
        // The first pick alone does not rule out another. Waiting for the requests to end and then
        // a little longer gives a second lookup or pick time to show.
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTest::qWait(50);
        QCOMPARE(shown.picked.size(), 1u);
        QCOMPARE(sentTo(world, kBarcode), 1);
        QCOMPARE(world.sent().first(),
                 QStringLiteral("GET v1/categories/barcode-product?barcode=6221000000036&"
                                "restaurant_id=2"));
        QCOMPARE(world.sent().size(), 1);
        // No value at all, rather than an empty text, shows that the scan's Enter never started a
        // search.
        QCOMPARE(shown.picker->controller().searchText(), std::nullopt);
        QCOMPARE(shown.picker->controller().barcodeInput.text(), QString());
    }

    // A scan while a confirmation is open neither presses its button nor reaches a shortcut on
    // Enter; an Enter of the user's own still does.
    void aScanNeverPressesAButton() {
        PickerBackend world;
        serveCatalogue(world);
        // The lookup finds no product, so only the keys of the scan could press the button.
        world.backend.reply("GET", kBarcode, 200, R"({"status":false})");
        ShownPicker shown;
        int emptied = 0;
        areYouSure([&] { ++emptied; }, QStringLiteral("هل انت متأكد من حذف كل العناصر؟"),
                   QStringLiteral("تنبيه"));
        auto* yes = qobject_cast<QPushButton*>(
            pos::test::overlayButton(pos::test::topOverlay(), QStringLiteral("نعم")));
        // An auto-default button with the focus is pressed by Enter, so without protection the
        // scan's last key would confirm the deletion.
        yes->setAutoDefault(true);
        yes->setFocus();
        int shortcuts = 0;
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Return), &shown.window.window());
        connect(shortcut, &QShortcut::activated, [&] { ++shortcuts; });

        shown.window.scan(QStringLiteral("12345678"));
        QVERIFY(pos::test::waitForRequestsToEnd());
        QCOMPARE(emptied, 0);
        QCOMPARE(shortcuts, 0);
        // The scan was still heard behind the confirmation: it made its lookup, and only its keys
        // were kept from the button and the shortcut.
        QCOMPARE(sentTo(world, kBarcode), 1);

        // The shortcut takes this Enter before the focused button can see it. It is deleted
        // afterwards so that the next Enter reaches the button.
        shown.window.pressEnter();
        QCOMPARE(shortcuts, 1);
        delete shortcut;
        shown.window.pressEnter();
        QCOMPARE(emptied, 1);
    }

    // The listener shown last hears the scans; hidden, it hands them back.
    void theLastShownListenerHears() {
        pos::test::FakeClock clock;
        QWidget window;
        window.resize(400, 300);
        auto* first = new QWidget(&window);
        auto* second = new QWidget(&window);
        QStringList heard;
        auto* a = new pos::BarcodeListener(
            first, [&](const QString& c) { heard << "a" + c; }, clock);
        auto* b = new pos::BarcodeListener(
            second, [&](const QString& c) { heard << "b" + c; }, clock);
        // A child hidden explicitly stays hidden when its window is shown, so only the first
        // listener starts out listening.
        second->hide();
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(a->isListening());
        QVERIFY(!b->isListening());
        // Sends the keys to the window's handle, so they travel the application's normal route and
        // not straight to one widget. The clock never moves, so the characters of a code always
        // form one burst.
        const auto scan = [&](const char* code) {
            for (const char* c = code; *c; ++c)
                QTest::keyClick(window.windowHandle(), *c);
            QTest::keyClick(window.windowHandle(), Qt::Key_Return);
        };
        scan("111");
        second->show();
        scan("222");
        second->hide();
        scan("333");
        QCOMPARE(heard, (QStringList{"a111", "b222", "a333"}));
        // With the first widget gone and the second hidden nobody is left to hear, so 444 adds
        // nothing to the three codes.
        delete first;
        scan("444");
        QCOMPARE(heard.size(), 3);
    }

    // Destroys a picker twice while replies are still to come: once during its start, and once
    // during a product search and a barcode lookup. The late replies must neither crash nor pick
    // anything.
    void closedWithRequestsInFlight() {
        PickerBackend world;
        world.backend.reply("GET", kCategories, {.status = 200, .body = "[]", .delayMs = 100});
        auto picker = std::make_unique<SearchProductsWidget>([](const MealModel&) {}, true);
        picker->show();
        QVERIFY(world.backend.waitForRequests(1));
        picker.reset();
        QVERIFY(pos::test::waitForRequestsToEnd());

        serveCatalogue(world);
        // Registered after serveCatalogue so that this slow reply stands in for its immediate one.
        world.backend.reply("GET", kProducts, {.status = 200, .body = kRows, .delayMs = 100});
        world.backend.reply(
            "GET", kBarcode,
            {.status = 200, .body = R"({"status":true,"data":{"id":9}})", .delayMs = 100});
        int picked = 0;
        picker = std::make_unique<SearchProductsWidget>([&](const MealModel&) { ++picked; }, true);
        picker->show();
        QTRY_VERIFY(picker->controller().selectedRestaurant().has_value());
        picker->findChild<pos::DropDownButtonBase*>(QStringLiteral("categoryChoice"))
            ->comboBox()
            ->activated(0);
        // One character is too short to count as a scan, so the Enter below is handled by the
        // barcode box itself.
        picker->controller().barcodeInput.setText(QStringLiteral("9"));
        QTest::keyClick(
            picker->findChild<pos::formTextField*>(QStringLiteral("barcodeField"))->input(),
            Qt::Key_Return);
        QVERIFY(world.backend.waitForRequests(5));
        picker.reset();
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTest::qWait(50);
        // A reply with a product did arrive after the picker was destroyed, and its callback must
        // not have run.
        QCOMPARE(picked, 0);
    }
};

POS_TEST(ProductPickerViewTest)

} // namespace product_picker_view_test

#include "product_picker_view_test.moc"
