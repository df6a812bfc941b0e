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

namespace {

template <typename View, typename Binding> pos::RoutePage page(const char* name) {
    return {QString::fromLatin1(name), std::make_shared<Binding>(),
            []() -> QObject* { return new View; }};
}

} // namespace

const std::vector<pos::RoutePage>& AppPages::routes() {
    static const std::vector<pos::RoutePage> routes{
        page<HomeView, HomeBinding>("/home"),
        page<KitchenView, KitchenBinding>("/kitchen"),
        page<NewOrderView, NewOrderBinding>("/new-order"),
        page<LoginView, LoginBinding>("/login"),
        page<OrderDetailsView, OrderDetailsBinding>("/order-details"),
        page<TreasuryReviewView, TreasuryReviewBinding>("/treasury-review"),
        page<CallCenterView, CallCenterBinding>("/call-center"),
        page<DeliveryMenTrackView, DeliveryMenTrackBinding>("/delivery-men-track"),
        page<ActivateDeliveryMenView, ActivateDeliveryMenBinding>("/activate-delivery-men"),
        page<OrderLogsView, OrderLogsBinding>("/order-logs"),
        page<ScheduledOrdersView, ScheduledOrdersBinding>("/scheduled-orders"),
        page<ProductsBarcodeInitView, ProductsBarcodeInitBinding>("/products-barcode-init"),
        page<ScheduledPaymentsView, ScheduledPaymentsBinding>("/scheduled-payments"),
        page<HallTablesView, HallTablesBinding>("/hall-tables"),
        page<ProductsView, ProductsBinding>("/products"),
        page<AddonsView, AddonsBinding>("/addons"),
        page<UnitsView, UnitsBinding>("/units"),
        page<PosCategoriesView, PosCategoriesBinding>("/pos-categories"),
        page<InventoryTransactionView, InventoryTransactionBinding>("/inventory-transaction"),
        page<CreateInventoryTransactionView, CreateInventoryTransactionBinding>(
            "/create-inventory-transaction"),
        page<StockView, StockBinding>("/stock"),
        page<ProductInvTransactionsView, ProductInvTransactionsBinding>(
            "/product-inv-transactions"),
        page<UsersView, UsersBinding>("/users"),
        page<ZonesView, ZonesBinding>("/zones"),
        page<DeliveryMenView, DeliveryMenBinding>("/delivery-men"),
        page<CanceledOrdersView, CanceledOrdersBinding>("/canceled-orders"),
        page<DailySalesReportView, SalesReportBinding>("/daily-sales-report"),
        page<WeeklySalesReportView, SalesReportBinding>("/weekly-sales-report"),
        page<MonthlySalesReportView, SalesReportBinding>("/monthly-sales-report"),
        page<YearlySalesReportView, SalesReportBinding>("/yearly-sales-report"),
        page<ConsumptionRateDailyView, ConsumptionRateBinding>("/consumption-rate-daily-report"),
        page<ConsumptionRateWeeklyView, ConsumptionRateBinding>("/consumption-rate-weekly-report"),
        page<ConsumptionRateYearlyView, ConsumptionRateBinding>("/consumption-rate-yearly-report"),
        page<ConsumptionRateMonthlyView, ConsumptionRateBinding>(
            "/consumption-rate-monthly-report"),
        page<LeastSoldProductsView, ConsumptionRateBinding>("/least-sold-products-report"),
        page<MostSoldProductsView, ConsumptionRateBinding>("/most-sold-products-report"),
        page<PeakHoursView, ConsumptionRateBinding>("/peak-hours-report"),
        page<DeliveryManOrdersView, DeliveryManOrdersBinding>("/delivery-man-orders"),
        page<SettingView, SettingBinding>("/setting"),
        page<ProductDetailsView, ProductDetailsBinding>("/product-details"),
        page<SalesReturnView, SalesReturnBinding>("/sales-return"),
    };
    return routes;
}
