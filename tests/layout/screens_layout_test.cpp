#include "app/enums/inv_transaction_types.h"
#include "app/enums/master_data_keys.h"
#include "app/my_app.h"
#include "app/services/navigation/route_openers.h"
#include "layout/screen_walk.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/test_registry.h"

#include <QTest>

namespace {

using pos::test::pressButton;
using pos::test::Screen;

// A route that no screen opens by a typed opener: the check reaches it as the table names it.
std::function<bool()> push(const QString& name) {
    return [name] { return pos::RouteStack::instance().push(name); };
}

// Seeded records the screens that show one record open on.
constexpr int kSeededOrder = 1001;
constexpr int kSeededMeal = 1;
constexpr int kSeededStockProduct = 6;

std::vector<Screen> restaurantScreens() {
    return {
        {route::home, [] { return true; }},
        {route::newOrder, [] { return openNewOrder(); }},
        {route::orderDetails, [] { return openOrderDetails(kSeededOrder); }},
        {route::hallTables, openHallTables},
        {route::salesReturn, openSalesReturn},
        {route::treasuryReview, openTreasuryReview},
        {route::callCenter, openCallCenter},
        {route::deliveryManOrders, openDeliveryManOrders},
        {route::activateDeliveryMen, openActivateDeliveryMen},
        {route::canceledOrders, openCanceledOrders},
        {route::scheduledOrders, push(route::scheduledOrders)},
        {route::orderLogs, push(route::orderLogs)},
        {route::deliveryMenTrack, push(route::deliveryMenTrack)},
        {route::kitchen, push(route::kitchen)},
        {route::products + QStringLiteral(" stock"), [] { return openProducts(true); }},
        {route::products + QStringLiteral(" menu"), [] { return openProducts(false); }},
        {route::productDetails,
         [] { return pos::RouteStack::instance().push(route::productDetails, kSeededMeal); }},
        {route::addons, openAddons},
        {route::posCategories, openPosCategories},
        {route::units + QStringLiteral(" units"), [] { return openUnits(MasterDataKeys::units); }},
        {route::units + QStringLiteral(" stores"), [] { return openUnits(MasterDataKeys::store); }},
        {route::inventoryTransaction,
         [] { return openInventoryTransaction(InvTransactionTypes::add); }},
        {route::createInventoryTransaction,
         [] { return openCreateInventoryTransaction(InvTransactionTypes::add); }},
        {route::stock, openStock},
        {route::productInvTransactions,
         [] { return openProductInvTransactions(kSeededStockProduct); }},
        {route::users, openUsers},
        {route::zones, openZones},
        {route::deliveryMen, openDeliveryMen},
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
    return {
        {route::home, [] { return true; }},
        {route::newOrder, [] { return openNewOrder(); }},
        {route::productsBarcodeInit, openProductsBarcodeInit},
        {route::scheduledPayments, openScheduledPayments},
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
    // Read on demand until the screens' texts all have room; then on every run.
    if (!qEnvironmentVariableIsSet("POS_LAYOUT_WALK"))
        QSKIP("set POS_LAYOUT_WALK=1 to read every screen");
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
POS_TEST(MarketScreensLayoutTest)
POS_TEST(StaffScreensLayoutTest)
#include "screens_layout_test.moc"
