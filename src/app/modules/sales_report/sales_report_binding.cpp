#include "app/modules/sales_report/sales_report_binding.h"

#include "app/modules/sales_report/sales_report_controller.h"

void SalesReportBinding::dependencies(pos::Registrar& registrar) {
    lazyPutReports<DailySalesReportController, WeeklySalesReoprtController,
                   MonthlySalesReportController, YearlySalesReportController>(registrar, clock_);
}
