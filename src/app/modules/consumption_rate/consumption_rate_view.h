#pragma once

#include "app/modules/consumption_rate/consumption_rate_controller.h"
#include "app/modules/sales_report/report_view.h"

// The seven consumption and product reports, each on the report screen with its own columns.

class ConsumptionRateDailyView : public ReportScreen<ConsumptionRateDailyController> {
public:
    ConsumptionRateDailyView();
};

class ConsumptionRateWeeklyView : public ReportScreen<ConsumptionRateWeeklyController> {
public:
    ConsumptionRateWeeklyView();
};

class ConsumptionRateMonthlyView : public ReportScreen<ConsumptionRateMonthlyController> {
public:
    ConsumptionRateMonthlyView();
};

class ConsumptionRateYearlyView : public ReportScreen<ConsumptionRateYearlyController> {
public:
    ConsumptionRateYearlyView();
};

class LeastSoldProductsView : public ReportScreen<LeastSoldProductsController> {
public:
    LeastSoldProductsView();
};

class MostSoldProductsView : public ReportScreen<MostSoldProductsController> {
public:
    MostSoldProductsView();
};

class PeakHoursView : public ReportScreen<PeakHoursController> {
public:
    PeakHoursView();
};
