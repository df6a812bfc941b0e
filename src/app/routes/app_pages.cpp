#include "app/routes/app_pages.h"

#include "app/modules/activate_delivery_men/activate_delivery_men_binding.h"
#include "app/modules/activate_delivery_men/activate_delivery_men_view.h"
#include "app/modules/addons/addons_binding.h"
#include "app/modules/addons/addons_view.h"
#include "app/modules/call_center/call_center_binding.h"
#include "app/modules/call_center/call_center_view.h"
#include "app/modules/canceled_orders/canceled_orders_binding.h"
#include "app/modules/canceled_orders/canceled_orders_view.h"
#include "app/modules/consumption_rate/consumption_rate_binding.h"
#include "app/modules/consumption_rate/consumption_rate_view.h"
#include "app/modules/create_inventory_transaction/create_inventory_transaction_binding.h"
#include "app/modules/create_inventory_transaction/create_inventory_transaction_view.h"
#include "app/modules/delivery_man_orders/delivery_man_orders_binding.h"
#include "app/modules/delivery_man_orders/delivery_man_orders_view.h"
#include "app/modules/delivery_men/delivery_men_binding.h"
#include "app/modules/delivery_men/delivery_men_view.h"
#include "app/modules/delivery_men_track/delivery_men_track_binding.h"
#include "app/modules/delivery_men_track/delivery_men_track_view.h"
#include "app/modules/hall_tables/hall_tables_binding.h"
#include "app/modules/hall_tables/hall_tables_view.h"
#include "app/modules/home/home_binding.h"
#include "app/modules/home/home_view.h"
#include "app/modules/inventory_transaction/inventory_transaction_binding.h"
#include "app/modules/inventory_transaction/inventory_transaction_view.h"
#include "app/modules/kitchen/kitchen_binding.h"
#include "app/modules/kitchen/kitchen_view.h"
#include "app/modules/login/login_binding.h"
#include "app/modules/login/login_view.h"
#include "app/modules/new_order/new_order_binding.h"
#include "app/modules/new_order/new_order_view.h"
#include "app/modules/order_details/order_details_binding.h"
#include "app/modules/order_details/order_details_view.h"
#include "app/modules/order_logs/order_logs_binding.h"
#include "app/modules/order_logs/order_logs_view.h"
#include "app/modules/pos_categories/pos_categories_binding.h"
#include "app/modules/pos_categories/pos_categories_view.h"
#include "app/modules/product_details/product_details_binding.h"
#include "app/modules/product_details/product_details_view.h"
#include "app/modules/product_inv_transactions/product_inv_transactions_binding.h"
#include "app/modules/product_inv_transactions/product_inv_transactions_view.h"
#include "app/modules/products/products_binding.h"
#include "app/modules/products/products_view.h"
#include "app/modules/products_barcode_init/products_barcode_init_binding.h"
#include "app/modules/products_barcode_init/products_barcode_init_view.h"
#include "app/modules/sales_report/sales_report_binding.h"
#include "app/modules/sales_report/sales_report_view.h"
#include "app/modules/sales_return/sales_return_binding.h"
#include "app/modules/sales_return/sales_return_view.h"
#include "app/modules/scheduled_orders/scheduled_orders_binding.h"
#include "app/modules/scheduled_orders/scheduled_orders_view.h"
#include "app/modules/scheduled_payments/scheduled_payments_binding.h"
#include "app/modules/scheduled_payments/scheduled_payments_view.h"
#include "app/modules/setting/setting_binding.h"
#include "app/modules/setting/setting_view.h"
#include "app/modules/stock/stock_binding.h"
#include "app/modules/stock/stock_view.h"
#include "app/modules/treasury_review/treasury_review_binding.h"
#include "app/modules/treasury_review/treasury_review_view.h"
#include "app/modules/units/units_binding.h"
#include "app/modules/units/units_view.h"
#include "app/modules/users/users_binding.h"
#include "app/modules/users/users_view.h"
#include "app/modules/zones/zones_binding.h"
#include "app/modules/zones/zones_view.h"
#include "app/services/navigation/route_openers.h"

namespace {

template <typename View, typename Binding> pos::RoutePage page(const QString& name) {
    return {name, std::make_shared<Binding>(), []() -> QObject* { return new View; }};
}

} // namespace

const std::vector<pos::RoutePage>& AppPages::routes() {
    static const std::vector<pos::RoutePage> routes{
        page<HomeView, HomeBinding>(route::home),
        page<KitchenView, KitchenBinding>(route::kitchen),
        page<NewOrderView, NewOrderBinding>(route::newOrder),
        page<LoginView, LoginBinding>(route::login),
        page<OrderDetailsView, OrderDetailsBinding>(route::orderDetails),
        page<TreasuryReviewView, TreasuryReviewBinding>(route::treasuryReview),
        page<CallCenterView, CallCenterBinding>(route::callCenter),
        page<DeliveryMenTrackView, DeliveryMenTrackBinding>(route::deliveryMenTrack),
        page<ActivateDeliveryMenView, ActivateDeliveryMenBinding>(route::activateDeliveryMen),
        page<OrderLogsView, OrderLogsBinding>(route::orderLogs),
        page<ScheduledOrdersView, ScheduledOrdersBinding>(route::scheduledOrders),
        page<ProductsBarcodeInitView, ProductsBarcodeInitBinding>(route::productsBarcodeInit),
        page<ScheduledPaymentsView, ScheduledPaymentsBinding>(route::scheduledPayments),
        page<HallTablesView, HallTablesBinding>(route::hallTables),
        page<ProductsView, ProductsBinding>(route::products),
        page<AddonsView, AddonsBinding>(route::addons),
        page<UnitsView, UnitsBinding>(route::units),
        page<PosCategoriesView, PosCategoriesBinding>(route::posCategories),
        page<InventoryTransactionView, InventoryTransactionBinding>(route::inventoryTransaction),
        page<CreateInventoryTransactionView, CreateInventoryTransactionBinding>(
            route::createInventoryTransaction),
        page<StockView, StockBinding>(route::stock),
        page<ProductInvTransactionsView, ProductInvTransactionsBinding>(
            route::productInvTransactions),
        page<UsersView, UsersBinding>(route::users),
        page<ZonesView, ZonesBinding>(route::zones),
        page<DeliveryMenView, DeliveryMenBinding>(route::deliveryMen),
        page<CanceledOrdersView, CanceledOrdersBinding>(route::canceledOrders),
        page<DailySalesReportView, SalesReportBinding>(route::dailySalesReport),
        page<WeeklySalesReportView, SalesReportBinding>(route::weeklySalesReport),
        page<MonthlySalesReportView, SalesReportBinding>(route::monthlySalesReport),
        page<YearlySalesReportView, SalesReportBinding>(route::yearlySalesReport),
        page<ConsumptionRateDailyView, ConsumptionRateBinding>(route::consumptionRateDailyReport),
        page<ConsumptionRateWeeklyView, ConsumptionRateBinding>(route::consumptionRateWeeklyReport),
        page<ConsumptionRateYearlyView, ConsumptionRateBinding>(route::consumptionRateYearlyReport),
        page<ConsumptionRateMonthlyView, ConsumptionRateBinding>(
            route::consumptionRateMonthlyReport),
        page<LeastSoldProductsView, ConsumptionRateBinding>(route::leastSoldProductsReport),
        page<MostSoldProductsView, ConsumptionRateBinding>(route::mostSoldProductsReport),
        page<PeakHoursView, ConsumptionRateBinding>(route::peakHoursReport),
        page<DeliveryManOrdersView, DeliveryManOrdersBinding>(route::deliveryManOrders),
        page<SettingView, SettingBinding>(route::setting),
        page<ProductDetailsView, ProductDetailsBinding>(route::productDetails),
        page<SalesReturnView, SalesReturnBinding>(route::salesReturn),
    };
    return routes;
}
