#pragma once

#include "app/models/reports/report_rows.h"
#include "app/modules/sales_report/report_controller.h"

// The four sales reports: per day, week, month and year.

class DailySalesReportController : public ReportController<DailySalesModel> {
public:
    explicit DailySalesReportController(pos::Clock& clock = pos::Clock::system(),
                                        QObject* parent = nullptr)
        : ReportController(clock, parent) {}

    QCoro::Task<> getDailySales() { return firstLoad(); }
    QCoro::Task<> getDailySaleswithdata() { return loadWithDates(); }

protected:
    QCoro::Task<Rows> request(OptText startDate, OptText endDate) override;
};

class WeeklySalesReoprtController : public ReportController<WeeklySalesModel> {
public:
    explicit WeeklySalesReoprtController(pos::Clock& clock = pos::Clock::system(),
                                         QObject* parent = nullptr)
        : ReportController(clock, parent) {}

    QCoro::Task<> getWeeklySales() { return firstLoad(); }
    QCoro::Task<> getWeeklySaleswithdata() { return loadWithDates(); }

protected:
    QCoro::Task<Rows> request(OptText startDate, OptText endDate) override;
};

class MonthlySalesReportController : public ReportController<MonthlySalesModel> {
public:
    explicit MonthlySalesReportController(pos::Clock& clock = pos::Clock::system(),
                                          QObject* parent = nullptr)
        : ReportController(clock, parent) {}

    QCoro::Task<> getMonthlySales() { return firstLoad(); }
    QCoro::Task<> getMonthlySaleswithdata() { return loadWithDates(); }

protected:
    QCoro::Task<Rows> request(OptText startDate, OptText endDate) override;
};

class YearlySalesReportController : public ReportController<YearlySalesModel> {
public:
    explicit YearlySalesReportController(pos::Clock& clock = pos::Clock::system(),
                                         QObject* parent = nullptr)
        : ReportController(clock, parent) {}

    QCoro::Task<> getyearlySales() { return firstLoad(); }
    QCoro::Task<> getyearlySaleswithdata() { return loadWithDates(); }

protected:
    QCoro::Task<Rows> request(OptText startDate, OptText endDate) override;
};
