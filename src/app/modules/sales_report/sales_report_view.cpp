#include "app/modules/sales_report/sales_report_view.h"

#include "app/modules/sales_report/sales_report_controller.h"
#include "platform/core/navigation/registry.h"

DailySalesReportView::DailySalesReportView()
    : PlaceholderPage(QStringLiteral("/daily-sales-report"))
    , controller_(pos::Registry::find<DailySalesReportController>()) {}

WeeklySalesReportView::WeeklySalesReportView()
    : PlaceholderPage(QStringLiteral("/weekly-sales-report"))
    , controller_(pos::Registry::find<WeeklySalesReoprtController>()) {}

MonthlySalesReportView::MonthlySalesReportView()
    : PlaceholderPage(QStringLiteral("/monthly-sales-report"))
    , controller_(pos::Registry::find<MonthlySalesReportController>()) {}

YearlySalesReportView::YearlySalesReportView()
    : PlaceholderPage(QStringLiteral("/yearly-sales-report"))
    , controller_(pos::Registry::find<YearlySalesReportController>()) {}
