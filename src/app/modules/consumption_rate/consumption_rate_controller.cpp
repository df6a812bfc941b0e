#include "app/modules/consumption_rate/consumption_rate_controller.h"

#include "app/data/online/consumption_rate_remote_data_sources.h"

auto ConsumptionRateDailyController::request(OptText startDate, OptText endDate)
    -> QCoro::Task<Rows> {
    // The report is every product's: it never names one.
    return ConsumptionRateRemoteDataSources().getConsumptionRateDailyReports(
        {.startDate = std::move(startDate), .endDate = std::move(endDate)});
}

auto ConsumptionRateWeeklyController::request(OptText startDate, OptText endDate)
    -> QCoro::Task<Rows> {
    return ConsumptionRateRemoteDataSources().getConsumptionRateWeeklyReports(std::move(startDate),
                                                                              std::move(endDate));
}

auto ConsumptionRateMonthlyController::request(OptText startDate, OptText endDate)
    -> QCoro::Task<Rows> {
    return ConsumptionRateRemoteDataSources().getConsumptionRateMonthlyReports(std::move(startDate),
                                                                               std::move(endDate));
}

auto ConsumptionRateYearlyController::request(OptText startDate, OptText endDate)
    -> QCoro::Task<Rows> {
    return ConsumptionRateRemoteDataSources().getConsumptionRateYearlyReports(std::move(startDate),
                                                                              std::move(endDate));
}

auto LeastSoldProductsController::request(OptText startDate, OptText endDate) -> QCoro::Task<Rows> {
    return ConsumptionRateRemoteDataSources().getLeastSoldProductsReports(std::move(startDate),
                                                                          std::move(endDate));
}

auto MostSoldProductsController::request(OptText startDate, OptText endDate) -> QCoro::Task<Rows> {
    return ConsumptionRateRemoteDataSources().getMostSoldProductsModelReports(std::move(startDate),
                                                                              std::move(endDate));
}

auto PeakHoursController::request(OptText startDate, OptText endDate) -> QCoro::Task<Rows> {
    return ConsumptionRateRemoteDataSources().getPeakHoursReports(std::move(startDate),
                                                                  std::move(endDate));
}
