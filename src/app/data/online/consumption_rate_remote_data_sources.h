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

// What the vendor's products consumed, as the back-end sums it. Holds nothing: make one for each
// call. Never fails: any failure gives the empty list, its cause in the log.
class ConsumptionRateRemoteDataSources {
public:
    using DailyQuery = DailyConsumptionQuery;

    QCoro::Task<std::vector<ConsumptionRateDailyModel>>
    getConsumptionRateDailyReports(DailyQuery query = {});
};
