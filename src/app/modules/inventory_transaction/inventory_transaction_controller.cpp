#include "app/modules/inventory_transaction/inventory_transaction_controller.h"

#include "app/core/functions/dialogs.h"
#include "app/data/online/inventory_remote_datasource.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/dialog_service.h"
#include "platform/core/task_launcher.h"

#include <QLoggingCategory>
#include <QPointer>

namespace {

Q_LOGGING_CATEGORY(lcTransactions, "pos.inventory.transactions")

} // namespace

QString cancelTransactionQuestion() {
    return QStringLiteral(
        "هل أنت متأكد من رغبتك في حذف التسجيل, سيتسبب في تغيير الكميات الموجودة!");
}

QString cancelTransactionTitle() {
    return QStringLiteral("تنبيه!");
}

InventoryTransactionController::InventoryTransactionController(InvTransactionTypes transactionType,
                                                               QObject* parent)
    : QObject(parent)
    , type(transactionType) {}

void InventoryTransactionController::onInit() {
    pos::launch(getData(), "transaction filters");
}

QCoro::Task<> InventoryTransactionController::getData() {
    QPointer<InventoryTransactionController> guard(this);
    std::vector<MasterCodeModel> types =
        co_await InventoryRemoteDatasource().getMasterData(MasterDataKeys::clientType);
    if (!guard)
        co_return;
    clientTypes.set(std::move(types));
    std::vector<MasterCodeModel> found =
        co_await InventoryRemoteDatasource().getMasterData(MasterDataKeys::store);
    if (!guard)
        co_return;
    stores.set(std::move(found));
}

QCoro::Task<> InventoryTransactionController::getRecords() {
    TransactionsQuery query;
    query.type = invTransactionCode(type());
    query.fromDate = fromDate();
    query.toDate = toDate();
    if (client())
        query.customerCode = client()->id;
    if (selectedClientType())
        query.customerTypeCode = selectedClientType()->id;
    if (selectedStore())
        query.stockId = selectedStore()->id;
    auto show = [this](std::vector<InventoryTransactionModel> rows) {
        records.set(std::move(rows));
    };
    co_await recordsLoad_.run(InventoryRemoteDatasource().getInventoryTransactions(query), show);
}

QCoro::Task<> InventoryTransactionController::deleteRecord(InventoryTransactionModel record) {
    QPointer<InventoryTransactionController> guard(this);
    const pos::HeldRows::Hold held = cancelling.hold(record.id);
    ResponseModel reply;
    try {
        reply = co_await InventoryRemoteDatasource().deleteInventoryTransaction(record.id);
    } catch (const std::exception& error) {
        qCWarning(lcTransactions) << "cancelling transaction" << record.id
                                  << "failed:" << error.what();
        if (guard)
            renderError(QStringLiteral("تعذر إلغاء الحركة، حاول مرة أخرى"));
        co_return;
    }
    if (!guard)
        co_return;
    if (!reply.status) {
        renderError(reply.message);
        co_return;
    }
    records.edit([&](std::vector<InventoryTransactionModel>& rows) {
        std::erase_if(rows, [&](const auto& row) { return row.id == record.id; });
    });
}

void InventoryTransactionController::confirmDelete(const InventoryTransactionModel& record) {
    QPointer<InventoryTransactionController> guard(this);
    areYouSure(
        [guard, record] {
            pos::DialogService::instance()->closeTopDialog();
            if (guard)
                pos::launch(guard->deleteRecord(record), "cancelling a transaction");
        },
        cancelTransactionQuestion(), cancelTransactionTitle());
}

void InventoryTransactionController::openCreate() const {
    openCreateInventoryTransaction(type());
}
