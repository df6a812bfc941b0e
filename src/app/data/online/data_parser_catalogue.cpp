#include "app/data/online/data_parser_catalogue.h"

#include "app/data/online/api_request.h"
#include "app/data/online/list_request.h"
#include "app/data/online/reading_off_thread.h"
#include "app/data/online/reply_reading.h"
#include "app/models/json_writing.h"

#include <QDebug>

using nlohmann::ordered_json;

QCoro::Task<std::vector<MealModel>> DataParser::getCategoryFood(qint64 categoryId, OptText key,
                                                                OptInt restaurantId,
                                                                CategoryFoodFilters filters) {
    if (key && key->isEmpty())
        key.reset();
    ordered_json params{{"key", nullable(key)},
                        {"restaurant_id", nullable(restaurantId)},
                        {"barcoded", nullable(filters.barcoded)},
                        {"category_id", categoryId},
                        {"status", nullable(filters.status)},
                        {"stock_intiated", nullable(filters.stockInitiated)},
                        {"page", filters.page}};
    if (filters.isPos)
        params["is_pos"] = replies::flag(*filters.isPos);
    if (filters.isInventory)
        params["is_inventory"] = replies::flag(*filters.isInventory);
    auto reading =
        replies::getList<MealModel>(endPoints().subCategoryFood(int(categoryId)), params);
    co_return co_await std::move(reading);
}

QCoro::Task<ConfigModel> DataParser::getConfig(OptInt restaurantId) {
    const ordered_json params{{"restaurant_id", nullable(restaurantId)}};
    const pos::ApiReply reply =
        co_await ApiRequest::getRequest(endPoints().configGet, params, true);
    co_return co_await replies::readOffThread(reply, &replies::dataRecord<ConfigModel>);
}

QCoro::Task<bool> DataParser::storeConfig(ConfigModel config) {
    try {
        const pos::ApiReply reply =
            co_await ApiRequest::postRequest(config.toJson(), endPoints().configStore, true);
        co_return replies::booleanMember(reply).value_or(false);
    } catch (const std::exception& error) {
        // The settings screen shows its own refusal; the cause is kept for support.
        qWarning() << "storing the configuration failed:" << error.what();
        co_return false;
    }
}
