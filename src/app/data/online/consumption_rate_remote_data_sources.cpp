#include "app/data/online/consumption_rate_remote_data_sources.h"

#include "app/data/online/end_points.h"
#include "app/data/online/report_request.h"
#include "app/models/json_writing.h"

using reports::dateRange;

QCoro::Task<std::vector<ConsumptionRateDailyModel>>
ConsumptionRateRemoteDataSources::getConsumptionRateDailyReports(DailyQuery query) {
    nlohmann::ordered_json params = dateRange(query.startDate, query.endDate);
    params["food_id"] = nullable(query.foodId);
    // Unlike the period reports, the daily query is not written to the console.
    return reports::rows<ConsumptionRateDailyModel>(endPoints().mealSalesDaily, std::move(params),
                                                    false);
}

QCoro::Task<std::vector<ConsumptionRateWeeklyModel>>
ConsumptionRateRemoteDataSources::getConsumptionRateWeeklyReports(OptText startDate,
                                                                  OptText endDate) {
    return reports::rows<ConsumptionRateWeeklyModel>(endPoints().mealSalesWeekly,
                                                     dateRange(startDate, endDate));
}

QCoro::Task<std::vector<ConsumptionRateMonthlyModel>>
ConsumptionRateRemoteDataSources::getConsumptionRateMonthlyReports(OptText startDate,
                                                                   OptText endDate) {
    return reports::rows<ConsumptionRateMonthlyModel>(endPoints().mealSalesMonthly,
                                                      dateRange(startDate, endDate));
}

QCoro::Task<std::vector<ConsumptionRateYearlyModel>>
ConsumptionRateRemoteDataSources::getConsumptionRateYearlyReports(OptText startDate,
                                                                  OptText endDate) {
    return reports::rows<ConsumptionRateYearlyModel>(endPoints().mealSalesYearly,
                                                     dateRange(startDate, endDate));
}

QCoro::Task<std::vector<LeastSoldProductsModel>>
ConsumptionRateRemoteDataSources::getLeastSoldProductsReports(OptText startDate, OptText endDate) {
    return reports::rows<LeastSoldProductsModel>(endPoints().leastSoldProducts,
                                                 dateRange(startDate, endDate));
}

QCoro::Task<std::vector<MostSoldProductsModel>>
ConsumptionRateRemoteDataSources::getMostSoldProductsModelReports(OptText startDate,
                                                                  OptText endDate) {
    return reports::rows<MostSoldProductsModel>(endPoints().mostSoldProducts,
                                                dateRange(startDate, endDate));
}

QCoro::Task<std::vector<PeakHoursModel>>
ConsumptionRateRemoteDataSources::getPeakHoursReports(OptText startDate, OptText endDate) {
    return reports::rows<PeakHoursModel>(endPoints().peakHours, dateRange(startDate, endDate));
}
