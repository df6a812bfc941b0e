#pragma once

#include "app/core/widgets/placeholder_page.h"

class DailySalesReportController;
class WeeklySalesReoprtController;
class MonthlySalesReportController;
class YearlySalesReportController;

class DailySalesReportView : public PlaceholderPage {
public:
    DailySalesReportView();

private:
    DailySalesReportController* controller_;
};

class WeeklySalesReportView : public PlaceholderPage {
public:
    WeeklySalesReportView();

private:
    WeeklySalesReoprtController* controller_;
};

class MonthlySalesReportView : public PlaceholderPage {
public:
    MonthlySalesReportView();

private:
    MonthlySalesReportController* controller_;
};

class YearlySalesReportView : public PlaceholderPage {
public:
    YearlySalesReportView();

private:
    YearlySalesReportController* controller_;
};
