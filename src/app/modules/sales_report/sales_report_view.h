#pragma once

#include "app/modules/sales_report/report_view.h"
#include "app/modules/sales_report/sales_report_controller.h"

// The four sales reports: the eight totals of each period, then its date, week, month or year.

class DailySalesReportView : public ReportScreen<DailySalesReportController> {
public:
    DailySalesReportView();
};

class WeeklySalesReportView : public ReportScreen<WeeklySalesReoprtController> {
public:
    WeeklySalesReportView();
};

class MonthlySalesReportView : public ReportScreen<MonthlySalesReportController> {
public:
    MonthlySalesReportView();
};

class YearlySalesReportView : public ReportScreen<YearlySalesReportController> {
public:
    YearlySalesReportView();
};
