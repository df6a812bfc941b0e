#include "app/data/online/report_request.h"

#include "app/models/json_writing.h"

namespace reports {

nlohmann::ordered_json dateRange(const OptText& startDate, const OptText& endDate) {
    return nlohmann::ordered_json{{"start_date", nullable(startDate)},
                                  {"end_date", nullable(endDate)}};
}

} // namespace reports
