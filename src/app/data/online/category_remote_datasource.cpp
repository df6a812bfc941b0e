#include "app/data/online/category_remote_datasource.h"

#include "app/data/online/api_request.h"
#include "app/data/online/end_points.h"
#include "app/data/online/list_request.h"
#include "app/data/online/reading_off_thread.h"
#include "app/data/online/reply_reading.h"
#include "app/models/json_writing.h"

#include <QDebug>
#include <qcoro/qcorotask.h>

using nlohmann::ordered_json;

QCoro::Task<std::vector<CategoryModel>> CategoryRemoteDatasource::getCategories(Filters filters) {
    ordered_json params{{"parent_id", nullable(filters.parentId)}, {"key", nullable(filters.key)}};
    if (filters.isPos)
        params["is_pos"] = replies::flag(*filters.isPos);
    if (filters.isInventory)
        params["is_inventory"] = replies::flag(*filters.isInventory);
    const pos::ApiReply reply =
        co_await ApiRequest::getRequest(endPoints().categories, params, true);
    replies::debugBody("categories", reply);
    co_return co_await replies::readOffThread(reply, &replies::list<CategoryModel>);
}

QCoro::Task<std::vector<CategoryModel>>
CategoryRemoteDatasource::getSubCategories(OptInt parentId) {
    const ordered_json params{{"parent_id", nullable(parentId)}};
    auto reading = replies::getList<CategoryModel>(endPoints().subCategories, params);
    co_return co_await std::move(reading);
}

QCoro::Task<bool> CategoryRemoteDatasource::deleteCategory(qint64 id) {
    try {
        const pos::ApiReply reply = co_await ApiRequest::deleteRequest(
            endPoints().categories + QLatin1Char('/') + QString::number(id));
        co_return replies::booleanMember(reply).value_or(false);
    } catch (const std::exception& error) {
        qWarning() << "deleting a category failed:" << error.what();
        co_return false;
    }
}
