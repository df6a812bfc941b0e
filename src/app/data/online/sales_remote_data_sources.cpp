#include "app/data/online/sales_remote_data_sources.h"

#include "app/data/online/end_points.h"
#include "app/data/online/report_request.h"

using reports::dateRange;

QCoro::Task<std::vector<DailySalesModel>> SalesRemoteDataSources::getDailyReports(OptText startDate,
                                                                                  OptText endDate) {
    return reports::rows<DailySalesModel>(endPoints().dailySales, dateRange(startDate, endDate));
}

QCoro::Task<std::vector<WeeklySalesModel>>
SalesRemoteDataSources::getWeeklyReports(OptText startDate, OptText endDate) {
    return reports::rows<WeeklySalesModel>(endPoints().weeklySales, dateRange(startDate, endDate));
}

QCoro::Task<std::vector<MonthlySalesModel>>
SalesRemoteDataSources::getMonthlyReports(OptText startDate, OptText endDate) {
    return reports::rows<MonthlySalesModel>(endPoints().monthlySales,
                                            dateRange(startDate, endDate));
}

QCoro::Task<std::vector<YearlySalesModel>>
SalesRemoteDataSources::getyearlyReports(OptText startDate, OptText endDate) {
    return reports::rows<YearlySalesModel>(endPoints().yearlySales, dateRange(startDate, endDate));
}
