/*
 * Runs whole orders through the demo application, from the pages' own widgets down to its data and
 * back to the home board. One test finds a client by phone, places a delivery order and then opens
 * it again to save it unchanged; the other builds a dine-in order from the menu with a table and a
 * waiter. Both wait for the loads before using what they bring, and both end by looking for the
 * order on the board. The window is also narrowed and widened on the way, with pictures saved on
 * request.
 */
#include "app/core/widgets/end_drawer.h"
#include "app/core/widgets/network_image.h"
#include "app/data/online/data_parser_orders.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/new_order/new_order_controller.h"
#include "app/modules/new_order/new_order_view.h"
#include "app/modules/new_order/widgets/client_cart.h"
#include "app/modules/new_order/widgets/meal_details.h"
#include "app/modules/new_order/widgets/pos_view.h"
#include "app/my_app.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/overlay.h"
#include "platform/ui/route_host.h"
#include "support/core/await.h"
#include "support/core/test_registry.h"
#include "support/ui/demo_app.h"
#include "support/ui/overlays.h"
#include "support/ui/typing.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

// The demo owner takes a delivery order from the customer step, finds it on the board, and edits
// it unchanged; and takes a dine-in order from the menu, with a table, to the board.
class TillDemoTest : public QObject {
    Q_OBJECT

    std::unique_ptr<pos::test::DemoApp> demo_;

    // Saves a picture only when POS_SCREENSHOT_DIR is set; otherwise it returns at once and costs
    // no waiting. The directory must already exist, as save() does not create it.
    void screenshot(const QString& name) {
        const QString dir = qEnvironmentVariable("POS_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        // Leaves the event loop time to finish layout and painting before the window is grabbed.
        QTest::qWait(100);
        QVERIFY(demo_->app().window().grab().save(dir + QLatin1Char('/') + name, "PNG"));
    }

    // Looks the controller up on every call, so no pointer is kept from one till page to the next.
    // The result is dereferenced unchecked, so call it only while a till is open.
    static NewOrderController& till() { return *pos::Registry::find<NewOrderController>(); }

    // Reads the order again through the data layer, not from the board. The result is empty when
    // there is no order or it has no amount, so callers check it before comparing.
    static std::optional<double> amountOf(qint64 id) {
        const OrderDetailsModel details = pos::test::await(DataParser().getOrderDetails(id));
        return details.order ? details.order->orderAmount : std::nullopt;
    }

private Q_SLOTS:
    void initTestCase() { MyApp::applyTheme(); }

    void init() {
        // Each test gets its own demo, so an order placed by one is not on the other's board.
        demo_ = std::make_unique<pos::test::DemoApp>();
        QVERIFY(demo_->isReady());
    }
    void cleanup() { demo_.reset(); }

    void ownerPlacesAndEditsADeliveryOrder() {
        auto& stack = pos::RouteStack::instance();
        QVERIFY(stack.push(QStringLiteral("/new-order")));
        auto* view = qobject_cast<NewOrderView*>(demo_->app().routes().currentPage());
        QVERIFY(view);
        // The first meal is taken further down, so the list must have arrived and no load may be
        // running.
        QTRY_VERIFY(!till().meals().empty() && !till().isMealsLoading());
        QCOMPARE(till().orderType(), OrderTypes::delivery);

        // The client by number; the reply's last address is chosen with its fee.
        auto* phone = view->findChild<QWidget*>(QStringLiteral("customerPhone"));
        QVERIFY(phone);
        auto* phoneInput = phone->findChild<QLineEdit*>();
        // Six characters, the length at which the till starts to search.
        pos::test::typeText(phoneInput, QStringLiteral("010012"));
        // Declared outside the check because QTRY_VERIFY evaluates its expression again and again;
        // the button appears only once the search is answered.
        QPushButton* entry = nullptr;
        QTRY_VERIFY((entry = view->findChild<QPushButton*>(QStringLiteral("customerEntry"))));
        QTest::mouseClick(entry, Qt::LeftButton);
        QTRY_VERIFY(till().selectedAddress());
        QCOMPARE(till().selectedAddress()->id, OptInt(2));
        QCOMPARE(till().deliveryFeeController.text(), QStringLiteral("30.5"));
        QTRY_COMPARE(view->findChildren<QWidget*>(QStringLiteral("addressCard")).size(), 2);
        auto* panel = view->findChild<QWidget*>(QStringLiteral("addressForm"));
        QTRY_VERIFY(panel && panel->isVisible());
        screenshot(QStringLiteral("new_order_customer_wide.png"));
        demo_->app().window().resize(650, 900);
        QTest::qWait(50);
        screenshot(QStringLiteral("new_order_customer_narrow.png"));
        // Back to the wide form before the forward button is looked up.
        demo_->app().window().resize(1400, 900);

        // Forward opens the point-of-sale page above the step, which keeps its choices.
        QTest::mouseClick(view->findChild<QToolButton*>(QStringLiteral("forward")), Qt::LeftButton);
        // Home, the customer step and the page just opened.
        QCOMPARE(stack.names().size(), 3);
        stack.back();
        QVERIFY(till().selectedCustomer());

        // Placed: the board shows it.
        const MealModel meal = till().meals().front();
        // The cart is filled directly with one line of two units at the meal's own price, without
        // add-ons or variations.
        till().cart.setRows({std::make_shared<SelectedMealModel>(
            meal, Number(2), meal.price.value_or(0), std::nullopt, std::vector<AddOns>{},
            std::vector<std::optional<Values>>{}, std::nullopt)});
        // The highest id on the board before placing, or 0 for an empty board. It must be read
        // first: a higher id afterwards marks the new order.
        const qint64 before = [] {
            qint64 most = 0;
            for (const OrderModel& order : pos::Registry::find<HomeController>()->orders())
                most = std::max(most, order.id.value_or(0));
            return most;
        }();
        pos::test::await(till().placeOrder());
        // Placing the order closes both till pages.
        QCOMPARE(stack.names(), QStringList{"/home"});
        HomeController& home = *pos::Registry::find<HomeController>();
        qint64 placed = 0;
        // The board may refresh later than the placing ends, so it is searched again until the new
        // id shows. The lambda stores that id in placed as it goes.
        QTRY_VERIFY([&] {
            for (const OrderModel& order : home.orders())
                if (order.id.value_or(0) > before)
                    placed = *order.id;
            return placed != 0;
        }());
        const std::optional<double> amount = amountOf(placed);
        QVERIFY(amount && *amount > 0);

        // Edited unchanged: the same client and address, and the same totals.
        QVERIFY(stack.push(QStringLiteral("/new-order"),
                           NewOrderParams{.orderId = int(placed), .orderType = std::nullopt}));
        // The cart, the client and the address are restored by separate loads, so saving waits
        // until all of them are in.
        QTRY_VERIFY(till().cart.rows().size() == 1 && till().selectedAddress() &&
                    !till().isCustomerLoading());
        QCOMPARE(till().selectedCustomer()->id, OptInt(1));
        QCOMPARE(till().selectedAddress()->id, OptInt(2));
        pos::test::await(till().placeOrder());
        QCOMPARE(stack.names(), QStringList{"/home"});
        // The first amount was checked to be present, so two empty values cannot pass as equal
        // here.
        QCOMPARE(amountOf(placed), amount);
    }

    void ownerTakesADineInOrderFromTheMenu() {
        auto& stack = pos::RouteStack::instance();
        QVERIFY(stack.push(QStringLiteral("/new-order")));
        // Tables and waiters are waited for too, since their first chips are pressed later.
        QTRY_VERIFY(!till().meals().empty() && !till().isMealsLoading() &&
                    !till().tables().empty() && !till().waiters().empty());
        // This type needs neither client nor address, so the forward arrow opens the page at once.
        till().orderType.set(OrderTypes::pos);
        auto* step = demo_->app().routes().currentPage();
        QTest::mouseClick(step->findChild<QToolButton*>(QStringLiteral("forward")), Qt::LeftButton);
        auto* view = qobject_cast<PosView*>(demo_->app().routes().currentPage());
        QVERIFY(view);
        // The demo serves the menu's pictures itself.
        QTRY_VERIFY(!view->findChildren<pos::NetworkImage*>().isEmpty() &&
                    view->findChildren<pos::NetworkImage*>().front()->showsPicture());

        // A product through its sheet, at its larger size.
        auto* list = view->findChild<QListView*>(QStringLiteral("meals"));
        QTRY_VERIFY(list->model()->rowCount() > 0);
        // Finds the first meal with variations, whose sheet offers sizes. The bound is tested
        // before the index is used, and the check after the loop fails if there is no such meal.
        // The list's rows follow the order of meals().
        int row = 0;
        while (row < int(till().meals().size()) && !till().meals()[size_t(row)].variations)
            ++row;
        QVERIFY(row < int(till().meals().size()));
        // Item views take mouse events on their viewport, and visualRect() gives its coordinates
        // there.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
        mealDetails* sheet = nullptr;
        QTRY_VERIFY((sheet = pos::test::topOverlay()
                                 ? pos::test::topOverlay()->findChild<mealDetails*>()
                                 : nullptr));
        // The last radio button is taken as the larger size, so this relies on the order of the
        // choices in the sheet.
        sheet->findChildren<QRadioButton*>().back()->click();
        screenshot(QStringLiteral("till_sheet.png"));
        sheet->addButton()->click();
        QTRY_VERIFY(!pos::test::topOverlay());
        QCOMPARE(till().cart.rows().size(), size_t(1));

        // The table and the waiter from the panel's chips.
        auto* panel = view->findChild<clientCart*>(QStringLiteral("clientCart"));
        for (const char* chips : {"tableChips", "waiterChips"}) {
            auto* host = panel->findChild<QWidget*>(QString::fromLatin1(chips));
            QVERIFY2(host, chips);
            // Pressing the first chip needs at least one in each group, which the wait for tables
            // and waiters provides.
            host->findChildren<QPushButton*>().front()->click();
        }
        // Kept now because the order is recognised by this table once the till has closed.
        const OptInt table = till().selectedTable()->id;
        QVERIFY(table);
        screenshot(QStringLiteral("till_wide.png"));
        demo_->app().window().resize(650, 900);
        QTRY_VERIFY(view->isNarrow());
        view->drawer()->openDrawer();
        QTest::qWait(50);
        screenshot(QStringLiteral("till_narrow_drawer.png"));
        view->drawer()->closeDrawer();
        demo_->app().window().resize(1400, 900);
        // Waits for the wide form to return, so that the confirm button is looked for in the right
        // one.
        QTRY_VERIFY(!view->isNarrow());

        auto* confirm = view->findChild<QPushButton*>(QStringLiteral("confirmOrder"));
        // Looked up anew on each try, so a button replaced by the change of width is not kept.
        QTRY_VERIFY((confirm = view->findChild<QPushButton*>(QStringLiteral("confirmOrder"))) &&
                    confirm->isVisible());
        confirm->click();
        QTRY_COMPARE(stack.names(), QStringList{"/home"});
        HomeController& home = *pos::Registry::find<HomeController>();
        // The table and the order type together identify the order, as its id is not known here.
        QTRY_VERIFY([&] {
            for (const OrderModel& order : home.orders())
                if (order.table && order.table->id == table &&
                    order.orderType == QStringLiteral("pos"))
                    return true;
            return false;
        }());
    }
};

POS_TEST(TillDemoTest)
#include "till_demo_test.moc"
