#pragma once

#include "app/models/field_types.h"
#include "app/models/reports/report_rows.h"

#include <qcoro/qcorotask.h>
#include <vector>

struct DailyConsumptionQuery {
    // "yyyy-MM-dd"; none sends the bare key.
    OptText startDate = {};
    OptText endDate = {};
    // One product's rows; none gives every product's.
    OptInt foodId = {};
};

// What the vendor's products consumed, as the back-end sums them: per product and period, the
// least and the best sellers, and the busiest hours. Holds nothing: make one for each call.
// Never fails: any failure gives the empty list, its cause in the log. Dates are "yyyy-MM-dd";
// none sends the bare key and the back-end picks its own period.
class ConsumptionRateRemoteDataSources {
public:
    using DailyQuery = DailyConsumptionQuery;

    QCoro::Task<std::vector<ConsumptionRateDailyModel>>
    getConsumptionRateDailyReports(DailyQuery query = {});
    QCoro::Task<std::vector<ConsumptionRateWeeklyModel>>
    getConsumptionRateWeeklyReports(OptText startDate = {}, OptText endDate = {});
    QCoro::Task<std::vector<ConsumptionRateMonthlyModel>>
    getConsumptionRateMonthlyReports(OptText startDate = {}, OptText endDate = {});
    QCoro::Task<std::vector<ConsumptionRateYearlyModel>>
    getConsumptionRateYearlyReports(OptText startDate = {}, OptText endDate = {});
    QCoro::Task<std::vector<LeastSoldProductsModel>>
    getLeastSoldProductsReports(OptText startDate = {}, OptText endDate = {});
    QCoro::Task<std::vector<MostSoldProductsModel>>
    getMostSoldProductsModelReports(OptText startDate = {}, OptText endDate = {});
    QCoro::Task<std::vector<PeakHoursModel>> getPeakHoursReports(OptText startDate = {},
                                                                 OptText endDate = {});
};
