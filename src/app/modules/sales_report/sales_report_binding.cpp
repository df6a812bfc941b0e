#include "app/modules/sales_report/sales_report_binding.h"

#include "app/modules/sales_report/sales_report_controller.h"

void SalesReportBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<DailySalesReportController>();
    registrar.lazyPut<WeeklySalesReoprtController>();
    registrar.lazyPut<MonthlySalesReportController>();
    registrar.lazyPut<YearlySalesReportController>();
}
