#pragma once

#include <QString>

enum class InvTransactionTypes;
enum class MasterDataKeys;
struct NewOrderParams;

// The route table's names. Only the table and the openers below write them; a screen not drawn
// yet shows its name.
namespace route {
inline const QString home = QStringLiteral("/home");
inline const QString kitchen = QStringLiteral("/kitchen");
inline const QString newOrder = QStringLiteral("/new-order");
inline const QString login = QStringLiteral("/login");
inline const QString orderDetails = QStringLiteral("/order-details");
inline const QString treasuryReview = QStringLiteral("/treasury-review");
inline const QString callCenter = QStringLiteral("/call-center");
inline const QString deliveryMenTrack = QStringLiteral("/delivery-men-track");
inline const QString activateDeliveryMen = QStringLiteral("/activate-delivery-men");
inline const QString orderLogs = QStringLiteral("/order-logs");
inline const QString scheduledOrders = QStringLiteral("/scheduled-orders");
inline const QString productsBarcodeInit = QStringLiteral("/products-barcode-init");
inline const QString scheduledPayments = QStringLiteral("/scheduled-payments");
inline const QString hallTables = QStringLiteral("/hall-tables");
inline const QString products = QStringLiteral("/products");
inline const QString addons = QStringLiteral("/addons");
inline const QString units = QStringLiteral("/units");
inline const QString posCategories = QStringLiteral("/pos-categories");
inline const QString inventoryTransaction = QStringLiteral("/inventory-transaction");
inline const QString createInventoryTransaction = QStringLiteral("/create-inventory-transaction");
inline const QString stock = QStringLiteral("/stock");
inline const QString productInvTransactions = QStringLiteral("/product-inv-transactions");
inline const QString users = QStringLiteral("/users");
inline const QString zones = QStringLiteral("/zones");
inline const QString deliveryMen = QStringLiteral("/delivery-men");
inline const QString canceledOrders = QStringLiteral("/canceled-orders");
inline const QString dailySalesReport = QStringLiteral("/daily-sales-report");
inline const QString weeklySalesReport = QStringLiteral("/weekly-sales-report");
inline const QString monthlySalesReport = QStringLiteral("/monthly-sales-report");
inline const QString yearlySalesReport = QStringLiteral("/yearly-sales-report");
inline const QString consumptionRateDailyReport = QStringLiteral("/consumption-rate-daily-report");
inline const QString consumptionRateWeeklyReport =
    QStringLiteral("/consumption-rate-weekly-report");
inline const QString consumptionRateYearlyReport =
    QStringLiteral("/consumption-rate-yearly-report");
inline const QString consumptionRateMonthlyReport =
    QStringLiteral("/consumption-rate-monthly-report");
inline const QString leastSoldProductsReport = QStringLiteral("/least-sold-products-report");
inline const QString mostSoldProductsReport = QStringLiteral("/most-sold-products-report");
inline const QString peakHoursReport = QStringLiteral("/peak-hours-report");
inline const QString deliveryManOrders = QStringLiteral("/delivery-man-orders");
inline const QString setting = QStringLiteral("/setting");
inline const QString productDetails = QStringLiteral("/product-details");
inline const QString salesReturn = QStringLiteral("/sales-return");
} // namespace route

// The ways the code opens a route, each with the argument type its binding reads, so that a wrong
// argument does not compile. Each pushes the route above the current screen unless its name says
// otherwise, and returns false when the stack refused it (the stack logs why).

// The board above the sign-in screen, once signed in.
bool openHome();
// The board as the only screen: a remembered sign-in at start.
bool restartAtHome();
// The sign-in screen in place of the current one (the splash).
bool replaceWithLogin();

// A fresh order.
bool openNewOrder();
// An order to edit, or a fresh one of a given type.
bool openNewOrder(const NewOrderParams& params);
// The same in place of the current screen (an order's details, when it is edited).
bool replaceWithNewOrder(const NewOrderParams& params);
bool openOrderDetails(int orderId);
// The inventory's products (true) or the point of sale's (false).
bool openProducts(bool inventory);
bool openUnits(MasterDataKeys kind);
bool openInventoryTransaction(InvTransactionTypes type);
// The new-transaction form for a kind.
bool openCreateInventoryTransaction(InvTransactionTypes type);

bool openSalesReturn();
bool openHallTables();
bool openDeliveryManOrders();
bool openActivateDeliveryMen();
bool openCallCenter();
// Every scheduled payment, for no order in particular.
bool openScheduledPayments();
bool openStock();
// A product's stock movements.
bool openProductInvTransactions(int productId);
bool openPosCategories();
bool openAddons();
bool openProductsBarcodeInit();
bool openTreasuryReview();
bool openUsers();
bool openZones();
bool openDeliveryMen();
bool openSetting();

bool openDailySalesReport();
bool openWeeklySalesReport();
bool openMonthlySalesReport();
bool openYearlySalesReport();
bool openCanceledOrders();
bool openConsumptionRateDailyReport();
bool openConsumptionRateWeeklyReport();
bool openConsumptionRateMonthlyReport();
bool openConsumptionRateYearlyReport();
bool openLeastSoldProductsReport();
bool openMostSoldProductsReport();
bool openPeakHoursReport();
