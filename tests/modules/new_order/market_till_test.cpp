/*
 * Tests the market till's view against a scripted backend, with the real controller, cart and
 * table in between. Each test builds a MarketTill, which opens the till, shows it in its own
 * window and forgets the requests made so far. The test then acts through clicks, keys or the
 * controller and reads back the table, the labels, the recorded dialogs and the requests. A reply
 * has to be registered before the action that asks for it. The view's time between keys comes from
 * a fake clock, so a pause exists there only where a test advances it.
 */
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/switch_button.h"
#include "app/modules/new_order/widgets/market_pos_view.h"
#include "app/modules/new_order/widgets/market_selected_items_list_widget.h"
#include "app/modules/pickers/select_client_controller.h"
#include "app/modules/pickers/widgets/select_client_widget.h"
#include "platform/core/dialog_service.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay.h"
#include "platform/ui/overlay_host.h"
#include "support/core/fake_clock.h"
#include "support/core/order_details_fixture.h"
#include "support/core/printing_fixture.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "support/ui/screenshots.h"
#include "support/ui/table_cells.h"
#include "till_world.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <nlohmann/json.hpp>

using till::TillWorld;

namespace {

const QString kMarketBarcode = QStringLiteral("v1/categories/barcode-product");
// Unit 4 is a child of unit 3 with the value 12. Product 9 names 3 as its unit and 4 as its
// sub-unit, so the tests expect its retail lines in 3 and its wholesale lines in 4.
const char* const kMarketUnits =
    R"({"data": [{"id": 3, "code": "", "name": "قطعة", "value": "1", "active": 1, "parent_id": 0},
                 {"id": 4, "code": "", "name": "كرتونة", "value": "12", "active": 1, "parent_id": 3}]})";
// A wholesale line takes 12 while 5 are in stock, so this product can be sold wholesale just under
// a config that does not enforce the stock.
const char* const kMarketProduct9 =
    R"({"id": 9, "name": "Milk", "price": 12.5, "unit_id": 3, "sub_unit_id": 4,
        "whole_sale_qty": 12, "whole_sale_price": 100, "available_qty": "5"})";
// Turns the stock check on: lines of product 9 may add up to 5 and no further.
const char* const kMarketStockConfig =
    R"({"is_restaurant": 0, "is_stock_automatic": 1, "taxes": 14, "added_percentage_on_dinning": 12})";

// The market till of `who` in its own window, its loads answered, units 3 and 4 read.
struct MarketTill {
    explicit MarketTill(const QString& who = QStringLiteral("cashier"),
                        const char* config = till::kMarketConfig) {
        // Has to be in place before openSettled, which runs the till's loads and waits for them.
        world.backend.reply("GET", till::kUnits, 200, kMarketUnits);
        till = &world.openSettled(who, std::nullopt, config);
        window = std::make_unique<QWidget>();
        window->resize(1400, 900);
        window->setLayoutDirection(Qt::RightToLeft);
        // The window is the host's parent, so the host goes when the window does.
        new pos::OverlayHost(window.get(), pos::test::overlayClock());
        // The alerts and questions are recorded, the dialogs still shown by the window.
        pos::DialogService::install(&world.dialogs);
        auto* layout = new QVBoxLayout(window.get());
        // The view measures the time between keys on wedgeClock, which stands still until a test
        // moves it.
        view = new MarketPosView(*till, wedgeClock);
        layout->addWidget(view);
        window->show();
        window->activateWindow();
        // A window that does not become active gives just a warning here; a test that waits for
        // the focus then fails at its own wait.
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the till's window is not active");
        TillWorld::settle();
        // Drops the requests made while opening, so that the counts and lists in the tests hold
        // what their own actions sent.
        world.backend.clearRequests();
    }
    // The overlays are closed while their window still exists, and the window takes the view with
    // it before the controller and the clock that the view refers to are gone. A test may have
    // reset the window already, as leftWhileStoring does; resetting it again does nothing.
    ~MarketTill() {
        pos::test::closeOverlays();
        window.reset();
    }

    // Reads the model, not the painted cells: columns 1 to 4 hold the quantity, the unit, the
    // price and the line's total, as in "1 | قطعة | 12.5 | 12.5". Column 0 is left out.
    QStringList rows() const {
        QStringList shown;
        const QAbstractItemModel* model = view->items()->table()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 1; column < 5; ++column)
                cells << model->index(row, column).data().toString();
            shown << cells.join(QStringLiteral(" | "));
        }
        return shown;
    }
    // Types the code into the window rather than into a field, and ends it with Return. wedgeClock
    // is not moved, so by that clock the whole code arrives in one instant, as from a scanner. The
    // lookup is answered later, so callers have to wait for its result.
    void scan(const QString& code) {
        QWindow* handle = window->windowHandle();
        for (const QChar c : code)
            QTest::keyClick(handle, c.toLatin1());
        QTest::keyClick(handle, Qt::Key_Return);
    }
    // The name belongs to a widget around the combo box, which is then searched for inside it.
    // Both have to exist, as the results are used unchecked.
    QStringList choices(const char* name) const {
        auto* combo = view->findChild<QWidget*>(QString::fromLatin1(name))->findChild<QComboBox*>();
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }
    QString text(const char* name) const {
        return view->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    QPushButton* confirm() const {
        return view->findChild<QPushButton*>(QStringLiteral("confirmAndPrint"));
    }

    // Declared before the window, so it is destroyed after it, since members go in reverse order.
    TillWorld world;
    pos::test::FakeClock wedgeClock;
    // Points to the controller that openSettled returned; it is not owned here.
    NewOrderController* till = nullptr;
    std::unique_ptr<QWidget> window;
    // Owned by the window through Qt's parent chain, so it must not be used once the window is
    // reset.
    MarketPosView* view = nullptr;
};

MealModel marketProduct9() {
    return TillWorld::meal(kMarketProduct9);
}

// Wraps a product in the reply to a known barcode. refusedScans passes a product without wholesale
// data, to have the scan found and still refused.
QByteArray marketFound(const char* product = kMarketProduct9) {
    return QByteArray(R"({"status": true, "data": )") + product + "}";
}

// Whether the table shows the whole of the row, not cut at its bottom.
bool marketRowShown(const pos::DataTable* table, int row) {
    // A row the table does not have gives an invalid rectangle. Otherwise the whole cell has to
    // lie inside the viewport, so a row that is half scrolled out counts as not shown.
    const QRect cell = table->visualRect(table->model()->index(row, 0));
    return cell.isValid() && table->viewport()->rect().contains(cell);
}

} // namespace

// The lines of the market till: wholesale and retail units, the stock refusals, the quantity
// input, the client picker and the totals.
class MarketTillLinesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wholesaleAndRetail() {
        MarketTill shown;
        shown.till->isWholesale.set(true);
        QVERIFY(shown.view->findChild<pos::SwitchButton*>(QStringLiteral("wholesale"))->value());
        // Wholesale adds the product's wholesale quantity at once, in the sub-unit: 12 x 100 =
        // 1200.
        shown.till->selectMeal(marketProduct9());
        QCOMPARE(shown.rows(), QStringList{"12 | كرتونة | 100.0 | 1200.0"});
        // The switch counts for the next pick. The line already in the cart keeps its unit and its
        // price, and the new one stands beside it, so the quantities add up to 12 + 1 = 13.
        shown.till->isWholesale.set(false);
        shown.till->selectMeal(marketProduct9());
        QCOMPARE(shown.rows(),
                 (QStringList{"12 | كرتونة | 100.0 | 1200.0", "1 | قطعة | 12.5 | 12.5"}));
        QCOMPARE(shown.text("marketQuantityTotal"), QStringLiteral("الكمية: 13.00"));
    }

    // Five in stock: a sixth retail pick is refused, so is a plus beyond the stock.
    void stockRefusals() {
        MarketTill shown(QStringLiteral("cashier"), kMarketStockConfig);
        // Each accepted pick is a line of 1, so five lines use up the stock and the sixth pick
        // leaves the cart as it was.
        for (int i = 0; i < 6; ++i)
            shown.till->selectMeal(marketProduct9());
        QCOMPARE(shown.rows().size(), 5);
        QCOMPARE(shown.world.dialogs.alertLines(),
                 QStringList{"فشلت العملية!: الكمية غير موجودة في المخزن"});
        // Four lines of 1 are left. With 2 on the first the cart holds 5, which fits; 3 would make
        // 6, so the line stays at 2. The stock is held against the product's lines taken together,
        // not against one line.
        shown.till->removeMealFromCart(shown.till->cart.rows().back());
        const CartLine first = shown.till->cart.rows().front();
        shown.till->changeItemQty(first, 2);
        shown.till->changeItemQty(first, 3);
        QCOMPARE(first->quantity, Number(2));
        QCOMPARE(shown.world.dialogs.alertLines().last(),
                 QStringLiteral("فشلت العملية!: الكمية غير متاحة في المخزن"));
    }

    void quantityInput_data() {
        // pause tells whether 250 ms pass between the last typed key and Enter; deselected tells
        // whether Enter was accepted and let the row go. The refused rows expect 1, the quantity
        // the line was added with.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pause");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<bool>("deselected");
        QTest::newRow("whole") << "7" << true << "7" << true;
        QTest::newRow("whole, Enter at once") << "7" << false << "7" << true;
        QTest::newRow("two digits, Enter at once") << "12" << false << "12" << true;
        QTest::newRow("weighed") << "2.5" << true << "2.5" << true;
        QTest::newRow("text") << "abc" << true << "1" << false;
        QTest::newRow("zero") << "0" << true << "1" << false;
        QTest::newRow("negative") << "-3" << true << "1" << false;
    }
    // A picked row takes a number above 0 on Enter, lets the row go and leaves "1" for the next
    // time; anything else keeps the line, the pick and the text. A cashier's Enter right after a
    // digit or two is the cashier's, never the end of a scan.
    void quantityInput() {
        QFETCH(QString, typed);
        QFETCH(bool, pause);
        QFETCH(QString, quantity);
        QFETCH(bool, deselected);
        MarketTill shown;
        shown.till->selectMeal(marketProduct9());
        pos::DataTable* table = shown.view->items()->table();
        // The click picks the line, and the pick is what shows the quantity input and gives it the
        // focus.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(0, 0)).center());
        QCOMPARE(shown.till->selectedLine(), shown.till->cart.rows().front());
        pos::formTextField* input = shown.view->items()->quantityInput();
        QTRY_VERIFY(input->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), input->input());
        QCOMPARE(input->input()->text(), QStringLiteral("1"));
        // Selects the "1" so that the typed text replaces it; otherwise the two would be joined
        // into another number.
        input->input()->selectAll();
        QTest::keyClicks(input->input(), typed);
        if (pause)
            shown.wedgeClock.advance(std::chrono::milliseconds(250));
        QTest::keyClick(input->input(), Qt::Key_Return);
        QCOMPARE(shown.till->cart.rows().front()->quantity.text(), quantity);
        // No lookup may have been sent: with or without the pause, the digits and Enter were taken
        // for a quantity and not for a barcode.
        QVERIFY(shown.world.backend.requestsTo(kMarketBarcode).empty());
        QCOMPARE(shown.till->selectedLine() == nullptr, deselected);
        QCOMPARE(input->isVisible(), !deselected);
        QCOMPARE(shown.till->lineQuantityController.text(),
                 deselected ? QStringLiteral("1") : typed);
    }

    // A cashier without the call centre's right takes away, in cash or by card; the totals add
    // the fee only to a delivery.
    void choicesAndTotals() {
        MarketTill cashier;
        QCOMPARE(cashier.choices("marketOrderType"), QStringList{"تيك اواي"});
        QCOMPARE(cashier.choices("marketPayment"), (QStringList{"كاش", "فيزا"}));
        QVERIFY(!cashier.view->findChild<QToolButton*>(QStringLiteral("arrow_back")));
        cashier.till->selectMeal(marketProduct9());
        // 12.5 with 14 percent on top: 12.5 x 1.14 = 14.25.
        QCOMPARE(cashier.text("marketGrandTotal"), QStringLiteral("الاجمالي: 14.25"));
        // The fee is entered while the order is still take-away and does not count yet. As a
        // delivery the total is (12.5 + 10) x 1.14 = 25.65, so the tax is taken on the fee as
        // well.
        cashier.till->deliveryFeeController.setText(QStringLiteral("10"));
        cashier.till->orderType.set(OrderTypes::delivery);
        QCOMPARE(cashier.text("marketGrandTotal"), QStringLiteral("الاجمالي: 25.65"));
        cashier.till->orderType.set(OrderTypes::takeaway);
        QCOMPARE(cashier.text("marketGrandTotal"), QStringLiteral("الاجمالي: 14.25"));
    }

    // A client alone leaves the picker open; an address closes it with its fee; another client
    // drops the address and its fee.
    void clientPicker() {
        // The minimum charge in this config is where the fee of 15 comes from; the address picked
        // below is given nothing but an id.
        MarketTill shown(QStringLiteral("cashier"),
                         R"({"is_restaurant": 0, "minimum_shipping_charge": 15})");
        shown.view->findChild<QWidget*>(QStringLiteral("marketClient"))
            ->findChild<QAbstractButton*>()
            ->click();
        QTRY_VERIFY(pos::test::topOverlay());
        auto* picker = qobject_cast<SelectClientWidget*>(pos::test::topOverlay()->content());
        QVERIFY(picker);
        SelectClientController& clients = picker->controller();
        // The lists are set straight on the picker's controller, so the test needs no customer
        // search. The picks below go by position in these lists.
        clients.customers.set(
            {{.id = 8, .text = QStringLiteral("Ali"), .fName = {}, .phone = {}},
             {.id = 9, .text = QStringLiteral("Mona"), .fName = {}, .phone = {}}});
        clients.pickCustomer(0);
        // Settled before looking, so that a picker about to close would have done so by the check
        // below.
        QVERIFY(TillWorld::settle());
        QCOMPARE(shown.till->selectedCustomer()->id, 8);
        QVERIFY(pos::test::topOverlay());
        CustomerAddressModel address;
        address.id = 1;
        clients.addresses.set({address});
        clients.pickAddress(0);
        QCOMPARE(shown.till->selectedAddress()->id, 1);
        QCOMPARE(shown.till->deliveryFeeController.text(), QStringLiteral("15"));
        QTRY_VERIFY(!pos::test::topOverlay());
        // Picked on the till itself, since the picker has closed by now. The address belonged to
        // client 8, so it is dropped, and the fee's text becomes empty rather than "0".
        shown.till->pickMarketClient(
            {.id = 9, .text = QStringLiteral("Mona"), .fName = {}, .phone = {}});
        QVERIFY(!shown.till->selectedAddress());
        QCOMPARE(shown.till->deliveryFeeController.text(), QString());
    }

    // The clear icon asks first; "نعم" empties the till and turns wholesale off.
    void clearAsksFirst() {
        MarketTill shown;
        shown.till->isWholesale.set(true);
        shown.till->selectMeal(marketProduct9());
        shown.view->findChild<QPushButton*>(QStringLiteral("clearCart"))->click();
        QCOMPARE(shown.world.dialogs.confirmations.size(), 1);
        QCOMPARE(shown.world.dialogs.confirmations.front().message,
                 QStringLiteral("هل انت متأكد من حذف كل العناصر؟"));
        QCOMPARE(shown.world.dialogs.confirmations.front().title, QStringLiteral("تنبيه"));
        // The question was recorded, not shown, so the test gives the cashier's answer by calling
        // onYes itself.
        shown.world.dialogs.confirmations.front().onYes();
        QVERIFY(shown.till->cart.rows().empty());
        QVERIFY(!shown.view->findChild<pos::SwitchButton*>(QStringLiteral("wholesale"))->value());
    }
};

// The table shows the cart's rows as they change: one row inserted a line added, one row
// changed an edit, so the pick, the current row and the open quantity input stay where they are.
class MarketTillRowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Fourteen scans are fourteen rows inserted, each drawn once and scrolled into view, none
    // picked.
    void scansAreRowsInserted() {
        MarketTill shown;
        shown.world.backend.reply("GET", kMarketBarcode, 200, marketFound());
        pos::DataTable* table = shown.view->items()->table();
        // Checks that the model's signals and row counts agree at each change and fails the test
        // when they do not, so it is attached before the first scan.
        QAbstractItemModelTester tester(table->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The three spies together tell a row inserted from a row changed and from a full reload,
        // which would look the same on the screen.
        QSignalSpy inserted(table->model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(table->model(), &QAbstractItemModel::dataChanged);
        QSignalSpy reset(table->model(), &QAbstractItemModel::modelReset);
        for (int line = 0; line < 14; ++line) {
            shown.scan(QStringLiteral("6221000000036"));
            // The line has to arrive before the next code is typed, so that row n belongs to scan
            // n.
            QTRY_COMPARE(shown.till->cart.size(), line + 1);
            QTRY_VERIFY2(marketRowShown(table, line), qPrintable(QString::number(line)));
            QVERIFY(!shown.till->selectedLine());
        }
        // The first row is out of view by now, which proves that 14 lines do not fit and that the
        // table really had to scroll.
        QVERIFY(!marketRowShown(table, 0));
        QCOMPARE(inserted.size(), 14);
        for (int line = 0; line < 14; ++line) {
            // Arguments 1 and 2 of rowsInserted are the first and the last new row. Both equal to
            // line means a single row, added at the end.
            QCOMPARE(inserted.at(line).at(1).toInt(), line);
            QCOMPARE(inserted.at(line).at(2).toInt(), line);
        }
        QCOMPARE(changed.size(), 0);
        QCOMPARE(reset.size(), 0);
    }

    // With the quantity input open on line 5 and a number typed there, a plus on line 2 changes
    // that row alone: line 5 stays picked, the input keeps what was typed, and its Enter sets
    // line 5.
    void anEditOfLine2KeepsTheInputOnLine5() {
        MarketTill shown;
        // Six lines of the same product, which stay separate, so a line is known by its place and
        // identity and not by what it holds.
        for (int line = 0; line < 6; ++line)
            shown.till->selectMeal(marketProduct9());
        pos::DataTable* table = shown.view->items()->table();
        QSignalSpy reset(table->model(), &QAbstractItemModel::modelReset);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(4, 0)).center());
        // Holds the line itself, so the later checks follow that line and not whatever stands at
        // index 4.
        const CartLine fifth = shown.till->cart.at(4);
        QCOMPARE(shown.till->selectedLine(), fifth);
        pos::formTextField* input = shown.view->items()->quantityInput();
        QTRY_COMPARE(QApplication::focusWidget(), input->input());
        input->input()->selectAll();
        QTest::keyClick(input->input(), '3');
        // Sets the typed 3 apart from the keys that come later, on the clock the view goes by.
        shown.wedgeClock.advance(std::chrono::milliseconds(250));
        QCOMPARE(input->input()->text(), QStringLiteral("3"));

        QVERIFY(pos::test::clickCellPart(table, 1, 1, 0));
        QCOMPARE(shown.till->cart.at(1)->quantity, Number(2));
        QCOMPARE(shown.rows().at(1), QStringLiteral("2 | قطعة | 12.5 | 25.0"));
        QCOMPARE(reset.size(), 0);
        QCOMPARE(shown.till->selectedLine(), fifth);
        QCOMPARE(table->pickedRow(), std::optional<int>(4));
        QVERIFY(input->isVisible());
        QCOMPARE(input->input()->text(), QStringLiteral("3"));

        // Puts the focus back in the input before Enter, whatever the click on the plus did to it.
        input->input()->setFocus();
        shown.wedgeClock.advance(std::chrono::milliseconds(250));
        QTest::keyClick(input->input(), Qt::Key_Return);
        QCOMPARE(fifth->quantity, Number(3));
        QCOMPARE(shown.till->cart.at(1)->quantity, Number(2));
        QVERIFY(!shown.till->selectedLine());
    }
};

// Whatever a scan's lookup answers, its digits never reach the open quantity input, so the
// next Enter there cannot set a line to the code; only an accepted scan changes the cart.
class MarketTillScanTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void refusedScans_data() {
        // lines is the number of retail lines added before the scan, and wholesale is the switch
        // during it. alerts is the whole list expected; an empty one means that the scan is
        // dropped without a message.
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("wholesale");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("alerts");
        const QByteArray market = till::kMarketConfig;
        // An unknown code is answered with 200 too and told by its status of false. It raises no
        // alert, while the failed request in the next row does.
        QTest::newRow("an unknown code")
            << market << 1 << false << 200 << QByteArray(R"({"status": false})") << QStringList();
        QTest::newRow("a lookup that fails")
            << market << 1 << false << 500 << QByteArray(R"({"message": "x"})")
            << QStringList{"فشلت العملية!: تعذر البحث بالباركود"};
        QTest::newRow("no wholesale quantity")
            << market << 1 << true << 200
            << marketFound(R"({"id": 9, "name": "Milk", "price": 12.5})")
            << QStringList{
                   "فشلت العملية!: العنصر غير متاح لبيع الجملة: يرجي ادخال اقل كمية لبيع الجملة"};
        // Five lines of 1 already use up the stock of 5, so the product is found and refused all
        // the same.
        QTest::newRow("beyond the stock")
            << QByteArray(kMarketStockConfig) << 5 << false << 200 << marketFound()
            << QStringList{"فشلت العملية!: الكمية غير موجودة في المخزن"};
    }
    void refusedScans() {
        QFETCH(QByteArray, config);
        QFETCH(int, lines);
        QFETCH(bool, wholesale);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, alerts);
        MarketTill shown(QStringLiteral("cashier"), config.constData());
        for (int line = 0; line < lines; ++line)
            shown.till->selectMeal(marketProduct9());
        // Switched after the lines are added, so that they are retail lines of 1. As wholesale
        // lines they would hold 12 each, and the quantities checked below would not come out.
        shown.till->isWholesale.set(wholesale);
        pos::DataTable* table = shown.view->items()->table();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(0, 0)).center());
        pos::formTextField* input = shown.view->items()->quantityInput();
        QTRY_COMPARE(QApplication::focusWidget(), input->input());
        QCOMPARE(input->input()->text(), QStringLiteral("1"));
        shown.world.backend.reply("GET", kMarketBarcode, status, reply);

        shown.scan(QStringLiteral("19999999999"));
        // The reply has to be in and handled before the checks that nothing changed, or they would
        // pass merely by coming too early.
        QVERIFY(shown.world.backend.waitForRequests(1));
        QVERIFY(TillWorld::settle());
        QCOMPARE(shown.world.backend.requestsTo(kMarketBarcode).size(), size_t(1));
        QCOMPARE(shown.world.dialogs.alertLines(), alerts);
        QCOMPARE(shown.till->cart.size(), lines);
        QCOMPARE(input->input()->text(), QStringLiteral("1"));

        shown.wedgeClock.advance(std::chrono::milliseconds(250));
        input->input()->setFocus();
        QTest::keyClick(input->input(), Qt::Key_Return);
        QCOMPARE(shown.till->cart.at(0)->quantity, Number(1));
        // The lines hold 1 each, so the total equals their number: five lines read 5.00.
        QCOMPARE(shown.text("marketQuantityTotal"), QStringLiteral("الكمية: %1.00").arg(lines));
    }
};

// Selling: a scan, "تأكيد وطباعة", the stored sale's receipt, and what the till does next.
class MarketTillSaleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void scanStoreAndPrint() {
        printing::CaptureFolder capture;
        MarketTill shown;
        shown.world.backend.reply("GET", kMarketBarcode, 200,
                                  QByteArray(R"({"status": true, "data": )") + kMarketProduct9 +
                                      "}");
        shown.world.backend.reply("GET", QStringLiteral("v1/vendor/product/products/0"), 200, "[]");
        shown.scan(QStringLiteral("6221000000036"));
        QTRY_COMPARE(shown.till->cart.rows().size(), size_t(1));
        // Lets anything the scan started come to its end and counts again: one scan must give one
        // line, not a second one a moment later.
        QVERIFY(TillWorld::settle());
        QCOMPARE(shown.till->cart.rows().size(), size_t(1));
        // Forgets the barcode lookup, so that the list below holds the sale's requests alone.
        shown.world.backend.clearRequests();

        shown.world.backend.reply("POST", till::kPlaceOrder, 200, R"({"order_id": 501})");
        shown.world.backend.reply("GET", till::kOrderDetails, 200,
                                  pos::test::orderDetailsReply(R"({"id": 501})"));
        shown.confirm()->click();
        QTRY_COMPARE(capture.files().size(), 1);
        QVERIFY(TillWorld::settle());
        // The sequence is part of the check. The sale is stored first, its details are then read
        // under the id that the POST returned, and the status is updated last.
        QStringList sent;
        for (const auto& request : shown.world.backend.requests())
            sent << QString::fromLatin1(request.method) + ' ' + request.path +
                        (request.rawQuery.isEmpty() ? QString()
                                                    : '?' + QString::fromLatin1(request.rawQuery));
        QCOMPARE(sent, (QStringList{"POST v1/vendor/pos/place-order",
                                    "GET v1/vendor/order-details?order_id=501",
                                    "PUT v1/vendor/update-order-status"}));
        const QStringList form = shown.world.lastForm(till::kPlaceOrder);
        // The sale is posted as delivered; picked_up comes with the separate PUT checked below.
        // The price and the unit are those of the retail line.
        for (const char* field :
             {"order_type=take_away", "payment_method=cash", "order_status=delivered", "active=0",
              "cart[0][unit_id]=3", "cart[0][price]=12.5", "cart[0][quantity]=1"})
            QVERIFY2(form.contains(QString::fromUtf8(field)), field);
        const auto status = shown.world.backend.requestsTo(till::kStatus);
        // Compared as parsed JSON, so the order of the keys and the spacing do not matter.
        QVERIFY(nlohmann::json::parse(status.front().body.toStdString()) ==
                nlohmann::json::parse(R"({"order_id":501,"status":"picked_up","reason":null})"));
        QVERIFY(shown.till->cart.rows().empty());
        QCOMPARE(TillWorld::routes(), (QStringList{"/home", "/new-order"}));
        QVERIFY(shown.world.dialogs.alerts.isEmpty());
        // Runs when the screenshot folder is set, and after the checks, because it fills the
        // emptied till again with a retail and a wholesale line for the picture.
        if (!qEnvironmentVariableIsEmpty("POS_SCREENSHOT_DIR")) {
            shown.till->selectMeal(marketProduct9());
            shown.till->isWholesale.set(true);
            shown.till->selectMeal(marketProduct9());
            pos::test::screenshotIfAsked(shown.window.get(), QStringLiteral("market-till"));
        }
    }

    // A scan while a line's quantity input has the focus adds the product; its digits do not
    // stay in the input for the next Enter.
    void scanWhileAQuantityIsTyped() {
        MarketTill shown;
        shown.world.backend.reply("GET", kMarketBarcode, 200,
                                  QByteArray(R"({"status": true, "data": )") + kMarketProduct9 +
                                      "}");
        shown.world.backend.reply("GET", QStringLiteral("v1/vendor/product/products/0"), 200, "[]");
        shown.till->selectMeal(marketProduct9());
        // Picks the line through the controller instead of a click; the input opens and takes the
        // focus just the same.
        shown.till->pickLine(shown.till->cart.rows().front());
        pos::formTextField* input = shown.view->items()->quantityInput();
        QTRY_COMPARE(QApplication::focusWidget(), input->input());
        shown.scan(QStringLiteral("6221000000036"));
        QTRY_COMPARE(shown.till->cart.rows().size(), size_t(2));
        // The line's old text must be back or untouched after the scan. The Enter that follows,
        // set apart by a pause, then writes 1 to the first line again.
        QCOMPARE(input->input()->text(), QStringLiteral("1"));
        shown.wedgeClock.advance(std::chrono::milliseconds(250));
        QTest::keyClick(input->input(), Qt::Key_Return);
        QCOMPARE(shown.till->cart.rows().front()->quantity, Number(1));
    }

    // The owner of a market goes back to a reloaded board.
    void ownerGoesHome() {
        MarketTill shown(QStringLiteral("owner"));
        shown.till->orderType.set(OrderTypes::takeaway);
        shown.till->selectMeal(marketProduct9());
        shown.world.backend.reply("POST", till::kPlaceOrder, 200, R"({"order_id": 501})");
        shown.world.backend.reply("GET", till::kOrderDetails, 200,
                                  pos::test::orderDetailsReply(R"({"id": 501})"));
        printing::CaptureFolder capture;
        shown.confirm()->click();
        QTRY_COMPARE(TillWorld::routes(), QStringList{"/home"});
        QVERIFY(TillWorld::settle());
        // The requests made while opening were cleared, so this single one is the board loading
        // again on the way home.
        QCOMPARE(shown.world.backend.requestsTo(till::kAllOrders).size(), size_t(1));
    }

    // Confirming with no lines ends in an alert before an order is posted.
    void emptyTill() {
        MarketTill shown;
        shown.confirm()->click();
        QCOMPARE(shown.world.dialogs.alertLines(), QStringList{"Error: القائمة فارغة"});
        QVERIFY(shown.world.backend.requestsTo(till::kPlaceOrder).empty());
    }

    // The button is off while the sale is on its way; leaving then lets the late reply find
    // nobody.
    void leftWhileStoring() {
        MarketTill shown;
        shown.till->selectMeal(marketProduct9());
        shown.world.backend.reply("POST", till::kPlaceOrder,
                                  {200, R"({"order_id": 501})", "application/json", 200});
        shown.confirm()->click();
        // The button goes off within the click itself, before a reply can arrive. The second click
        // falls on a disabled button, which ignores it, so one POST is counted at the end.
        QVERIFY(!shown.confirm()->isEnabled());
        shown.confirm()->click();
        QVERIFY(shown.world.backend.waitForRequests(1));
        // The view goes first, because it refers to the controller of the route that is left next.
        shown.window.reset();
        pos::RouteStack::instance().back();
        QVERIFY(TillWorld::settle());
        // Waits until the reply has gone out, so that the check for no details request does not
        // come before the moment that could have caused one.
        QVERIFY(shown.world.backend.waitUntilAnswered());
        QCOMPARE(shown.world.backend.requestsTo(till::kPlaceOrder).size(), size_t(1));
        QVERIFY(shown.world.backend.requestsTo(till::kOrderDetails).empty());
    }
};

POS_TEST(MarketTillLinesTest)
POS_TEST(MarketTillRowsTest)
POS_TEST(MarketTillScanTest)
POS_TEST(MarketTillSaleTest)

#include "market_till_test.moc"
