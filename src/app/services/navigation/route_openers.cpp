#include "app/services/navigation/route_openers.h"

#include "app/enums/inv_transaction_types.h"
#include "app/enums/master_data_keys.h"
#include "app/enums/new_order_params.h"
#include "platform/core/navigation/route_stack.h"

namespace {

bool push(const QString& name, pos::RouteArgument argument = {}) {
    return pos::RouteStack::instance().push(name, std::move(argument));
}

} // namespace

bool openHome() {
    return push(route::home);
}

bool restartAtHome() {
    return pos::RouteStack::instance().clearAndPush(route::home);
}

bool replaceWithLogin() {
    return pos::RouteStack::instance().replace(route::login);
}

bool openNewOrder() {
    return push(route::newOrder);
}

bool openNewOrder(const NewOrderParams& params) {
    return push(route::newOrder, params);
}

bool replaceWithNewOrder(const NewOrderParams& params) {
    return pos::RouteStack::instance().replace(route::newOrder, params);
}

bool openOrderDetails(int orderId) {
    return push(route::orderDetails, orderId);
}

bool openProducts(bool inventory) {
    return push(route::products, inventory);
}

bool openUnits(MasterDataKeys kind) {
    return push(route::units, kind);
}

bool openInventoryTransaction(InvTransactionTypes type) {
    return push(route::inventoryTransaction, type);
}

bool openCreateInventoryTransaction(InvTransactionTypes type) {
    return push(route::createInventoryTransaction, type);
}

bool openSalesReturn() {
    return push(route::salesReturn);
}

bool openHallTables() {
    return push(route::hallTables);
}

bool openDeliveryManOrders() {
    return push(route::deliveryManOrders);
}

bool openActivateDeliveryMen() {
    return push(route::activateDeliveryMen);
}

bool openCallCenter() {
    return push(route::callCenter);
}

bool openScheduledPayments() {
    return push(route::scheduledPayments);
}

bool openStock() {
    return push(route::stock);
}

bool openProductInvTransactions(int productId) {
    return push(route::productInvTransactions, productId);
}

bool openPosCategories() {
    return push(route::posCategories);
}

bool openAddons() {
    return push(route::addons);
}

bool openProductsBarcodeInit() {
    return push(route::productsBarcodeInit);
}

bool openTreasuryReview() {
    return push(route::treasuryReview);
}

bool openUsers() {
    return push(route::users);
}

bool openZones() {
    return push(route::zones);
}

bool openDeliveryMen() {
    return push(route::deliveryMen);
}

bool openSetting() {
    return push(route::setting);
}

bool openDailySalesReport() {
    return push(route::dailySalesReport);
}

bool openWeeklySalesReport() {
    return push(route::weeklySalesReport);
}

bool openMonthlySalesReport() {
    return push(route::monthlySalesReport);
}

bool openYearlySalesReport() {
    return push(route::yearlySalesReport);
}

bool openCanceledOrders() {
    return push(route::canceledOrders);
}

bool openConsumptionRateDailyReport() {
    return push(route::consumptionRateDailyReport);
}

bool openConsumptionRateWeeklyReport() {
    return push(route::consumptionRateWeeklyReport);
}

bool openConsumptionRateMonthlyReport() {
    return push(route::consumptionRateMonthlyReport);
}

bool openConsumptionRateYearlyReport() {
    return push(route::consumptionRateYearlyReport);
}

bool openLeastSoldProductsReport() {
    return push(route::leastSoldProductsReport);
}

bool openMostSoldProductsReport() {
    return push(route::mostSoldProductsReport);
}

bool openPeakHoursReport() {
    return push(route::peakHoursReport);
}
