#include "app/data/online/inventory_remote_datasource.h"

#include "app/core/functions/dates.h"
#include "app/data/online/api_request.h"
#include "app/data/online/end_points.h"
#include "app/data/online/reading_off_thread.h"
#include "app/data/online/reply_reading.h"
#include "app/models/json_writing.h"

#include <QDebug>
#include <qcoro/qcorotask.h>

using nlohmann::ordered_json;

namespace {

ordered_json dateParam(const std::optional<QDate>& date) {
    return date ? replies::text(pos::getDate(*date)) : ordered_json();
}

void debugQuery(const char* what, const ordered_json& params) {
    qDebug().noquote() << what << QString::fromStdString(params.dump());
}

} // namespace

QCoro::Task<std::vector<MasterCodeModel>>
InventoryRemoteDatasource::getMasterData(MasterDataKeys kind, MasterDataFilters filters) {
    const ordered_json params{{"type", replies::text(masterDataRequestType(kind))},
                              {"key", nullptr},
                              {"code", nullptr},
                              {"active", nullable(filters.active)},
                              {"parent_id", nullable(filters.parentId)}};
    try {
        const pos::ApiReply reply =
            co_await ApiRequest::getRequest(endPoints().masterGet, params, true);
        co_return co_await replies::readOffThread(reply, &replies::dataList<MasterCodeModel>);
    } catch (const std::exception& error) {
        // The screens show an empty list; the cause is kept for support.
        qWarning() << "reading master data failed:" << error.what();
        co_return std::vector<MasterCodeModel>{};
    }
}

QCoro::Task<ResponseModel> InventoryRemoteDatasource::storeMasterData(QString code, QString key,
                                                                      QString name, qint64 parentId,
                                                                      QString value, OptInt id) {
    const ordered_json body{{"id", nullable(id)},          {"name", replies::text(name)},
                            {"code", replies::text(code)}, {"value", replies::text(value)},
                            {"key", replies::text(key)},   {"parent_id", parentId}};
    const pos::ApiReply reply =
        co_await ApiRequest::postRequest(body, endPoints().masterStore, true);
    co_return ResponseModel::fromMap(reply.data);
}

QCoro::Task<ResponseModel> InventoryRemoteDatasource::updateMasterCodeStatus(qint64 id,
                                                                             int active) {
    qDebug() << "master data status" << active;
    const ordered_json body{{"active", active}};
    const pos::ApiReply reply =
        co_await ApiRequest::putRequest(body, endPoints().masterDataUpdateStatus(int(id)));
    co_return ResponseModel::fromMap(reply.data);
}

QCoro::Task<ResponseModel> InventoryRemoteDatasource::deleteUnit(qint64 id) {
    const pos::ApiReply reply =
        co_await ApiRequest::deleteRequest(endPoints().masterDataDelete(int(id)));
    co_return ResponseModel::fromMap(reply.data);
}

QCoro::Task<std::vector<InventoryTransactionModel>>
InventoryRemoteDatasource::getInventoryTransactions(TransactionsQuery query) {
    const ordered_json params{{"Type", nullable(query.type)},
                              {"fromDate", dateParam(query.fromDate)},
                              {"toDate", dateParam(query.toDate)},
                              {"Customer_Code", nullable(query.customerCode)},
                              {"CustomerType_Code", nullable(query.customerTypeCode)},
                              {"stock_id", nullable(query.stockId)}};
    debugQuery("inventory transactions", params);
    const pos::ApiReply reply =
        co_await ApiRequest::getRequest(endPoints().inventoryList, params, true);
    co_return co_await replies::readOffThread(reply, &replies::dataList<InventoryTransactionModel>);
}

QCoro::Task<InventoryTransactionModel>
InventoryRemoteDatasource::getOneInventoryTransaction(qint64 id) {
    const pos::ApiReply reply = co_await ApiRequest::getRequest(
        endPoints().showInventoryTransaction(int(id)), nullptr, true);
    co_return co_await replies::readOffThread(reply,
                                              &replies::dataRecord<InventoryTransactionModel>);
}

QCoro::Task<ResponseModel> InventoryRemoteDatasource::deleteInventoryTransaction(qint64 id) {
    const pos::ApiReply reply =
        co_await ApiRequest::deleteRequest(endPoints().inventoryTransactionDelete(int(id)));
    co_return ResponseModel::fromMap(reply.data);
}

QCoro::Task<std::vector<MealModel>> InventoryRemoteDatasource::getInventoryStock(StockQuery query) {
    const ordered_json params{{"restaurant_id", nullable(query.restaurantId)},
                              {"category_id", nullable(query.categoryId)},
                              {"key", nullable(query.key)},
                              {"page", query.page},
                              {"order_by_qty", query.isOrderByQty}};
    debugQuery("inventory stock", params);
    const pos::ApiReply reply =
        co_await ApiRequest::getRequest(endPoints().inventoryStock, params, true);
    replies::debugBody("inventory stock", reply);
    co_return co_await replies::readOffThread(reply, &replies::dataList<MealModel>);
}

QCoro::Task<ProductDetailModel>
InventoryRemoteDatasource::getProductTransactionDetails(OptText fromDate, qint64 productId,
                                                        OptText toDate) {
    const ordered_json params{{"product_id", productId},
                              {"from_date", nullable(fromDate)},
                              {"to_date", nullable(toDate)}};
    const pos::ApiReply reply =
        co_await ApiRequest::getRequest(endPoints().productTransactions, params, true);
    co_return co_await replies::readOffThread(reply, &replies::dataRecord<ProductDetailModel>);
}
