#include "app/data/online/consumption_rate_remote_data_sources.h"

#include "app/data/online/api_request.h"
#include "app/data/online/end_points.h"
#include "app/data/online/reply_reading.h"
#include "app/models/json_writing.h"

#include <QDebug>

using nlohmann::ordered_json;

QCoro::Task<std::vector<ConsumptionRateDailyModel>>
ConsumptionRateRemoteDataSources::getConsumptionRateDailyReports(DailyQuery query) {
    const ordered_json params{{"start_date", nullable(query.startDate)},
                              {"end_date", nullable(query.endDate)},
                              {"food_id", nullable(query.foodId)}};
    try {
        const pos::ApiReply reply =
            co_await ApiRequest::getRequest(endPoints().mealSalesDaily, params, true);
        co_return replies::dataList<ConsumptionRateDailyModel>(reply);
    } catch (const std::exception& error) {
        qWarning() << "reading the daily consumption failed:" << error.what();
        co_return std::vector<ConsumptionRateDailyModel>{};
    }
}
