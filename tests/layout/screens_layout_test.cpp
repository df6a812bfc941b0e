#include "app/core/widgets/date_picker.h"
#include "app/core/widgets/date_range_filter.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/enums/inv_transaction_types.h"
#include "app/enums/master_data_keys.h"
#include "app/modules/canceled_orders/canceled_orders_view.h"
#include "app/modules/new_order/new_order_controller.h"
#include "app/my_app.h"
#include "app/services/navigation/route_openers.h"
#include "layout/screen_walk.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

using pos::test::chooseMenuItem;
using pos::test::openDrawer;
using pos::test::pressButton;
using pos::test::pressListOf;
using pos::test::Screen;

// A route that no screen opens by a typed opener: the check reaches it as the table names it.
std::function<bool()> push(const QString& name) {
    return [name] { return pos::RouteStack::instance().push(name); };
}

// Seeded records the screens that show one record open on.
constexpr int kSeededOrder = 1001;
constexpr int kSeededMeal = 1;
constexpr int kSeededStockProduct = 6;
// A delivery man with orders neither delivered nor paid.
const QString kSeededBusyDeliveryMan = QStringLiteral("يوسف إبراهيم");
// The day of the demo back-end's fixed moment, which holds its cancelled orders.
const QDate kSeededDay(2024, 5, 1);

// From the customer step on to the menu of a dine-in order, which needs no client.
bool toTheMenu(QWidget* step) {
    pos::Registry::find<NewOrderController>()->orderType.set(OrderTypes::pos);
    QWidget* forward = pos::test::visibleButton(step, QStringLiteral("forward"));
    if (!forward)
        return false;
    QTest::mouseClick(forward, Qt::LeftButton);
    pos::test::waitForRequestsToEnd();
    return true;
}

// On the menu, a press of its visible button with that object name (an alert above it).
pos::test::Press onTheMenu(const QString& button) {
    return {QStringLiteral("menu>") + button, [button](QWidget* step) {
                if (!toTheMenu(step))
                    return false;
                QWidget* shown = pos::test::visibleButton(step->window(), button);
                if (!shown)
                    return false;
                QTest::mouseClick(shown, Qt::LeftButton);
                return true;
            }};
}

// On the menu of a narrow window, the full cart panel in the screen's drawer.
pos::test::Press drawerOverTheMenu() {
    pos::test::Press press = pos::test::openDrawer();
    press.name = QStringLiteral("menu>drawer");
    press.press = [open = press.press](QWidget* step) {
        return toTheMenu(step) && open(step->window());
    };
    return press;
}

// The options sheet of the menu's first meal; with `addOn`, its first add-on added to the line.
pos::test::Press mealOptions(bool addOn) {
    return {addOn ? QStringLiteral("meal options with an add-on") : QStringLiteral("meal options"),
            [addOn](QWidget* step) {
                if (!toTheMenu(step))
                    return false;
                QListView* meals = nullptr;
                for (auto* list : step->window()->findChildren<QListView*>(QStringLiteral("meals")))
                    meals = list->isVisible() ? list : meals;
                if (!meals || !meals->model() || meals->model()->rowCount() == 0)
                    return false;
                const QRect first = meals->visualRect(meals->model()->index(0, 0));
                QTest::mouseClick(meals->viewport(), Qt::LeftButton, {}, first.center());
                if (!addOn)
                    return true;
                QTest::qWait(20);
                QWidget* add = pos::test::visibleButton(step->window(), QStringLiteral("addOnAdd"));
                if (!add)
                    return false;
                QTest::mouseClick(add, Qt::LeftButton);
                return true;
            }};
}

// A delivery order whose client, found by his phone, has saved addresses: the address step.
pos::test::Press savedAddresses() {
    return {QStringLiteral("saved addresses"),
            [](QWidget*) {
                auto* till = pos::Registry::find<NewOrderController>();
                till->orderType.set(OrderTypes::delivery);
                till->typeCustomerPhone(QStringLiteral("01001234567"));
                pos::test::waitForRequestsToEnd();
                if (till->customers().empty())
                    return false;
                till->selectCustomer(till->customers().front());
                pos::test::waitForRequestsToEnd();
                return true;
            },
            [] {
                auto* till = pos::Registry::find<NewOrderController>();
                till->unsetData();
                till->typeCustomerPhone({});
                till->orderType.set(OrderTypes::pos);
            }};
}

// The page of the route just opened with that object name, in whichever window shows it.
QWidget* openedPage(const QString& name) {
    QWidget* page = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        page = page ? page : window->findChild<QWidget*>(name);
    return page;
}

// The searched list's table has rows once the search has ended.
bool searchedWithRows(QWidget* page, QWidget* search) {
    QTest::mouseClick(search, Qt::LeftButton);
    pos::test::waitForRequestsToEnd();
    auto* orders = page->findChild<QTableView*>(QStringLiteral("orderListTable"));
    return orders && orders->model()->rowCount() > 0;
}

// The date dialog a date box opened, in whichever window shows it.
pos::DatePicker* shownDatePicker() {
    pos::DatePicker* picker = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        picker = picker ? picker : window->findChild<pos::DatePicker*>();
    return picker;
}

// The date box pressed, the day chosen in its dialog and accepted: false when no dialog opens
// or it does not offer the day.
bool chooseDay(QPushButton* box, QDate day) {
    if (!box)
        return false;
    QTest::mouseClick(box, Qt::LeftButton);
    if (!QTest::qWaitFor([] { return shownDatePicker() != nullptr; }))
        return false;
    pos::DatePicker* picker = shownDatePicker();
    picker->calendar()->setSelectedDate(day);
    auto* ok = picker->findChild<QPushButton*>(QStringLiteral("okButton"));
    if (!ok || picker->calendar()->selectedDate() != day)
        return false;
    QTest::mouseClick(ok, Qt::LeftButton);
    return QTest::qWaitFor([] { return shownDatePicker() == nullptr; });
}

// The delivery men's orders of a man who has some, picked and searched: the table is read with
// its rows.
bool openBusyDeliveryManOrders() {
    if (!openDeliveryManOrders())
        return false;
    pos::test::waitForRequestsToEnd();
    QWidget* page = openedPage(QStringLiteral("deliveryManOrdersView"));
    auto* picker =
        page ? page->findChild<pos::DropDownButtonBase*>(QStringLiteral("deliveryManPicker"))
             : nullptr;
    const int man = picker ? picker->comboBox()->findText(kSeededBusyDeliveryMan) : -1;
    QWidget* search =
        page ? pos::test::visibleButton(page, QStringLiteral("searchButton")) : nullptr;
    if (man < 0 || !search)
        return false;
    Q_EMIT picker->comboBox()->activated(man);
    return searchedWithRows(page, search);
}

// The cancelled orders of the seeded day, chosen in both date boxes and searched: the table is
// read with its rows.
bool openSeededCanceledOrders() {
    if (!openCanceledOrders())
        return false;
    pos::test::waitForRequestsToEnd();
    auto* page =
        qobject_cast<CanceledOrdersView*>(openedPage(QStringLiteral("canceledOrdersView")));
    if (!page || !chooseDay(page->range()->fromBox(), kSeededDay) ||
        !chooseDay(page->range()->toBox(), kSeededDay))
        return false;
    return searchedWithRows(page, page->range()->searchButton());
}

std::vector<Screen> restaurantScreens() {
    return {
        {route::home,
         [] { return true; },
         {chooseMenuItem(QStringLiteral("اغلاق الوردية")),
          chooseMenuItem(QStringLiteral("نقل الطاولات")),
          chooseMenuItem(QStringLiteral("دمج طاولتان")), openDrawer()}},
        {route::newOrder,
         [] { return openNewOrder(); },
         {pressButton(QStringLiteral("forward")), mealOptions(false), mealOptions(true),
          onTheMenu(QStringLiteral("confirmOrder")), onTheMenu(QStringLiteral("clearCart")),
          drawerOverTheMenu(), savedAddresses()}},
        {route::orderDetails,
         [] { return openOrderDetails(kSeededOrder); },
         {pressButton(QStringLiteral("printLink")), pressButton(QStringLiteral("cancelLink")),
          openDrawer()}},
        {route::hallTables, openHallTables},
        {route::salesReturn, openSalesReturn},
        {route::treasuryReview, openTreasuryReview},
        {route::callCenter, openCallCenter},
        {route::deliveryManOrders, openBusyDeliveryManOrders},
        {route::activateDeliveryMen, openActivateDeliveryMen},
        {route::canceledOrders, openSeededCanceledOrders},
        {route::scheduledOrders, push(route::scheduledOrders)},
        {route::orderLogs, push(route::orderLogs)},
        {route::deliveryMenTrack, push(route::deliveryMenTrack)},
        {route::kitchen, push(route::kitchen)},
    };
}

std::vector<Screen> catalogueScreens() {
    const pos::test::Press create = pressButton(QStringLiteral("انشاء"));
    return {
        {route::products + QStringLiteral(" stock"),
         [] { return openProducts(true); },
         {create, openDrawer()}},
        {route::products + QStringLiteral(" menu"),
         [] { return openProducts(false); },
         {create, openDrawer()}},
        {route::productDetails,
         [] { return pos::RouteStack::instance().push(route::productDetails, kSeededMeal); },
         {pressListOf(QStringLiteral("saleProduct"))}},
        {route::addons, openAddons, {create}},
        {route::posCategories, openPosCategories, {create}},
        {route::units + QStringLiteral(" units"),
         [] { return openUnits(MasterDataKeys::units); },
         {create}},
        {route::units + QStringLiteral(" stores"),
         [] { return openUnits(MasterDataKeys::store); },
         {create}},
        {route::inventoryTransaction,
         [] { return openInventoryTransaction(InvTransactionTypes::add); }},
        {route::createInventoryTransaction,
         [] { return openCreateInventoryTransaction(InvTransactionTypes::add); },
         {pressListOf(QStringLiteral("المنتج")), pressListOf(QStringLiteral("العميل"))}},
        {route::stock, openStock},
        {route::productInvTransactions,
         [] { return openProductInvTransactions(kSeededStockProduct); }},
    };
}

std::vector<Screen> backOfficeScreens() {
    const pos::test::Press create = pressButton(QStringLiteral("انشاء"));
    return {
        {route::users, openUsers, {create}},
        {route::zones, openZones, {create}},
        {route::deliveryMen, openDeliveryMen, {create}},
        {route::setting, openSetting},
        {route::dailySalesReport, openDailySalesReport},
        {route::weeklySalesReport, openWeeklySalesReport},
        {route::monthlySalesReport, openMonthlySalesReport},
        {route::yearlySalesReport, openYearlySalesReport},
        {route::consumptionRateDailyReport, openConsumptionRateDailyReport},
        {route::consumptionRateWeeklyReport, openConsumptionRateWeeklyReport},
        {route::consumptionRateMonthlyReport, openConsumptionRateMonthlyReport},
        {route::consumptionRateYearlyReport, openConsumptionRateYearlyReport},
        {route::leastSoldProductsReport, openLeastSoldProductsReport},
        {route::mostSoldProductsReport, openMostSoldProductsReport},
        {route::peakHoursReport, openPeakHoursReport},
    };
}

std::vector<Screen> marketScreens() {
    const pos::test::Press create = pressButton(QStringLiteral("انشاء"));
    return {
        {route::home, [] { return true; }},
        {route::newOrder,
         [] { return openNewOrder(); },
         {pressListOf(QStringLiteral("marketClient")), pressButton(QStringLiteral("clearCart")),
          pressButton(QStringLiteral("confirmAndPrint"))}},
        {route::productsBarcodeInit, openProductsBarcodeInit},
        {route::scheduledPayments, openScheduledPayments, {create}},
        {route::treasuryReview, openTreasuryReview},
    };
}

std::vector<Screen> cashierScreens() {
    return {
        {route::home, [] { return true; }},
        {route::newOrder, [] { return openNewOrder(); }},
    };
}

std::vector<Screen> dataEntryScreens() {
    return {
        {route::home, [] { return true; }},
        {route::products + QStringLiteral(" stock"), [] { return openProducts(true); }},
    };
}

void walkAs(const QString& account, const std::vector<Screen>& screens) {
    pos::test::ScreenWalk walk(account);
    QVERIFY(walk.isReady());
    const QStringList faults = walk.walk(screens);
    for (const QString& line : faults)
        qInfo().noquote() << line;
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 texts or actions not whole").arg(faults.size())));
}

} // namespace

// Every screen a kind of account reaches, at every size, shows its texts whole and nothing over
// its actions. One class an account, so that the walks run side by side.
class OwnerScreensLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { MyApp::applyTheme(); }
    void restaurantOwner() { walkAs(QStringLiteral("demo"), restaurantScreens()); }
};

class CatalogueLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { MyApp::applyTheme(); }
    void restaurantOwner() { walkAs(QStringLiteral("demo"), catalogueScreens()); }
};

class BackOfficeLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { MyApp::applyTheme(); }
    void restaurantOwner() { walkAs(QStringLiteral("demo"), backOfficeScreens()); }
};

class MarketScreensLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { MyApp::applyTheme(); }
    void marketSupervisor() { walkAs(QStringLiteral("market.supervisor"), marketScreens()); }
};

class StaffScreensLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { MyApp::applyTheme(); }
    void cashier() { walkAs(QStringLiteral("cashier"), cashierScreens()); }
    void dataEntry() { walkAs(QStringLiteral("dataentry"), dataEntryScreens()); }
};

POS_TEST(OwnerScreensLayoutTest)
POS_TEST(CatalogueLayoutTest)
POS_TEST(BackOfficeLayoutTest)
POS_TEST(MarketScreensLayoutTest)
POS_TEST(StaffScreensLayoutTest)
#include "screens_layout_test.moc"
