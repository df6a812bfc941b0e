#pragma once

#include "app/core/widgets/placeholder_page.h"

class ConsumptionRateDailyController;
class ConsumptionRateWeeklyController;
class ConsumptionRateYearlyController;
class ConsumptionRateMonthlyController;
class LeastSoldProductsController;
class MostSoldProductsController;
class PeakHoursController;

class ConsumptionRateDailyView : public PlaceholderPage {
public:
    ConsumptionRateDailyView();

private:
    ConsumptionRateDailyController* controller_;
};

class ConsumptionRateWeeklyView : public PlaceholderPage {
public:
    ConsumptionRateWeeklyView();

private:
    ConsumptionRateWeeklyController* controller_;
};

class ConsumptionRateYearlyView : public PlaceholderPage {
public:
    ConsumptionRateYearlyView();

private:
    ConsumptionRateYearlyController* controller_;
};

class ConsumptionRateMonthlyView : public PlaceholderPage {
public:
    ConsumptionRateMonthlyView();

private:
    ConsumptionRateMonthlyController* controller_;
};

class LeastSoldProductsView : public PlaceholderPage {
public:
    LeastSoldProductsView();

private:
    LeastSoldProductsController* controller_;
};

class MostSoldProductsView : public PlaceholderPage {
public:
    MostSoldProductsView();

private:
    MostSoldProductsController* controller_;
};

class PeakHoursView : public PlaceholderPage {
public:
    PeakHoursView();

private:
    PeakHoursController* controller_;
};
