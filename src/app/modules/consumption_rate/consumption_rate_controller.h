#pragma once

#include "app/models/reports/report_rows.h"
#include "app/modules/sales_report/report_controller.h"

// The seven consumption and product reports: each product's quantity per day, week, month and
// year, the least and the best sellers, and the busiest hours.

class ConsumptionRateDailyController : public ReportController<ConsumptionRateDailyModel> {
public:
    explicit ConsumptionRateDailyController(pos::Clock& clock = pos::Clock::system(),
                                            QObject* parent = nullptr)
        : ReportController(clock, parent) {}

    QCoro::Task<> getConsumptionRateDaily() { return firstLoad(); }
    QCoro::Task<> getConsumptionRateDailywithdata() { return loadWithDates(); }

protected:
    QCoro::Task<Rows> request(OptText startDate, OptText endDate) override;
};

class ConsumptionRateWeeklyController : public ReportController<ConsumptionRateWeeklyModel> {
public:
    explicit ConsumptionRateWeeklyController(pos::Clock& clock = pos::Clock::system(),
                                             QObject* parent = nullptr)
        : ReportController(clock, parent) {}

    QCoro::Task<> getConsumptionRateWeekly() { return firstLoad(); }
    QCoro::Task<> getConsumptionRateWeeklywithdata() { return loadWithDates(); }

protected:
    QCoro::Task<Rows> request(OptText startDate, OptText endDate) override;
};

class ConsumptionRateMonthlyController : public ReportController<ConsumptionRateMonthlyModel> {
public:
    explicit ConsumptionRateMonthlyController(pos::Clock& clock = pos::Clock::system(),
                                              QObject* parent = nullptr)
        : ReportController(clock, parent) {}

    QCoro::Task<> getConsumptionRateMonthly() { return firstLoad(); }
    QCoro::Task<> getConsumptionRateMonthlywithdata() { return loadWithDates(); }

protected:
    QCoro::Task<Rows> request(OptText startDate, OptText endDate) override;
};

class ConsumptionRateYearlyController : public ReportController<ConsumptionRateYearlyModel> {
public:
    explicit ConsumptionRateYearlyController(pos::Clock& clock = pos::Clock::system(),
                                             QObject* parent = nullptr)
        : ReportController(clock, parent) {}

    QCoro::Task<> getConsumptionRateYearly() { return firstLoad(); }
    QCoro::Task<> getConsumptionRateYearlywithdata() { return loadWithDates(); }

protected:
    QCoro::Task<Rows> request(OptText startDate, OptText endDate) override;
};

class LeastSoldProductsController : public ReportController<LeastSoldProductsModel> {
public:
    explicit LeastSoldProductsController(pos::Clock& clock = pos::Clock::system(),
                                         QObject* parent = nullptr)
        : ReportController(clock, parent) {}

    QCoro::Task<> getLeastSoldProduct() { return firstLoad(); }
    QCoro::Task<> getLeastSoldProductwithdata() { return loadWithDates(); }

protected:
    QCoro::Task<Rows> request(OptText startDate, OptText endDate) override;
};

class MostSoldProductsController : public ReportController<MostSoldProductsModel> {
public:
    explicit MostSoldProductsController(pos::Clock& clock = pos::Clock::system(),
                                        QObject* parent = nullptr)
        : ReportController(clock, parent) {}

    QCoro::Task<> getMostSoldProduct() { return firstLoad(); }
    QCoro::Task<> getMostSoldProductwithdata() { return loadWithDates(); }

protected:
    QCoro::Task<Rows> request(OptText startDate, OptText endDate) override;
};

class PeakHoursController : public ReportController<PeakHoursModel> {
public:
    explicit PeakHoursController(pos::Clock& clock = pos::Clock::system(),
                                 QObject* parent = nullptr)
        : ReportController(clock, parent) {}

    QCoro::Task<> getPeakHoursProduct() { return firstLoad(); }
    QCoro::Task<> getPeakHourswithdata() { return loadWithDates(); }

protected:
    QCoro::Task<Rows> request(OptText startDate, OptText endDate) override;
};
