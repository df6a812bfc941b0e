#pragma once

#include "app/data/online/response_model.h"
#include "app/enums/master_data_keys.h"
#include "app/models/inventory/inventory_transaction_model.h"
#include "app/models/inventory/master_code_model.h"
#include "app/models/inventory/product_detail_model.h"
#include "app/models/menue/meal_model.h"

#include <QDate>
#include <qcoro/qcorofwd.h>
#include <vector>

struct MasterDataFilters {
    OptInt active = {};
    OptInt parentId = {};
};

struct TransactionsQuery {
    OptInt customerCode = {};
    OptInt customerTypeCode = {};
    std::optional<QDate> fromDate = {};
    OptInt stockId = {};
    std::optional<QDate> toDate = {};
    // The transaction code ("ADD", "ISSUE", ...).
    OptText type = {};
};

struct StockQuery {
    OptInt categoryId = {};
    bool isOrderByQty = false;
    OptText key = {};
    int page = 1;
    OptInt restaurantId = {};
};

// Master data and the stock bookkeeping. Holds nothing: make one for each call.
class InventoryRemoteDatasource {
public:
    // Never fails: any failure, one malformed entry included, gives the empty list.
    QCoro::Task<std::vector<MasterCodeModel>> getMasterData(MasterDataKeys kind,
                                                            MasterDataFilters filters = {});
    // `key` is the kind's request text; no id creates a new entry.
    QCoro::Task<ResponseModel> storeMasterData(QString code, QString key, QString name,
                                               qint64 parentId, QString value, OptInt id = {});
    QCoro::Task<ResponseModel> updateMasterCodeStatus(qint64 id, int active);
    QCoro::Task<ResponseModel> deleteUnit(qint64 id);

    QCoro::Task<std::vector<InventoryTransactionModel>>
    getInventoryTransactions(TransactionsQuery query);
    QCoro::Task<InventoryTransactionModel> getOneInventoryTransaction(qint64 id);
    QCoro::Task<ResponseModel> deleteInventoryTransaction(qint64 id);
    // The products with their stock figures.
    QCoro::Task<std::vector<MealModel>> getInventoryStock(StockQuery query = {});
    // The dates as the caller formats them.
    QCoro::Task<ProductDetailModel> getProductTransactionDetails(OptText fromDate, qint64 productId,
                                                                 OptText toDate);
};
