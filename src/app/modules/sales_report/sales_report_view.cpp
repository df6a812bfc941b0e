#include "app/modules/sales_report/sales_report_view.h"

#include "app/modules/sales_report/sales_report_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

DailySalesReportView::DailySalesReportView()
    : PlaceholderPage(route::dailySalesReport)
    , controller_(pos::Registry::find<DailySalesReportController>()) {}

WeeklySalesReportView::WeeklySalesReportView()
    : PlaceholderPage(route::weeklySalesReport)
    , controller_(pos::Registry::find<WeeklySalesReoprtController>()) {}

MonthlySalesReportView::MonthlySalesReportView()
    : PlaceholderPage(route::monthlySalesReport)
    , controller_(pos::Registry::find<MonthlySalesReportController>()) {}

YearlySalesReportView::YearlySalesReportView()
    : PlaceholderPage(route::yearlySalesReport)
    , controller_(pos::Registry::find<YearlySalesReportController>()) {}
