#pragma once

#include "app/models/field_types.h"
#include "app/models/reports/report_rows.h"

#include <qcoro/qcorofwd.h>
#include <vector>

// The vendor's sales per day, week, month and year, as the back-end sums them. Holds nothing:
// make one for each call. Never fails: any failure gives the empty list, its cause in the log.
// Dates are "yyyy-MM-dd"; none sends the bare key and the back-end picks its own period.
class SalesRemoteDataSources {
public:
    QCoro::Task<std::vector<DailySalesModel>> getDailyReports(OptText startDate = {},
                                                              OptText endDate = {});
    QCoro::Task<std::vector<WeeklySalesModel>> getWeeklyReports(OptText startDate = {},
                                                                OptText endDate = {});
    QCoro::Task<std::vector<MonthlySalesModel>> getMonthlyReports(OptText startDate = {},
                                                                  OptText endDate = {});
    QCoro::Task<std::vector<YearlySalesModel>> getyearlyReports(OptText startDate = {},
                                                                OptText endDate = {});
};
