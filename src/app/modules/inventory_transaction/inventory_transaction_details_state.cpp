/*
 * Reads one transaction for its page and sends its cancellation, both as coroutines that wait on
 * the back-end. The page may close during a wait, so each coroutine takes a QPointer beforehand
 * and writes the observables after the wait only once that pointer has been tested. The page
 * learns of the outcome through those observables.
 */
#include "app/modules/inventory_transaction/inventory_transaction_details_state.h"

#include "app/core/functions/dialogs.h"
#include "app/data/online/inventory_remote_datasource.h"
#include "app/modules/inventory_transaction/inventory_transaction_controller.h"
#include "platform/core/dialog_service.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/core/task_launcher.h"

#include <QLoggingCategory>
#include <QPointer>

namespace {

Q_LOGGING_CATEGORY(lcTransactionPage, "pos.inventory.transaction")

} // namespace

InventoryTransactionDetailsState::InventoryTransactionDetailsState(qint64 id, QObject* parent)
    : QObject(parent)
    , id_(id) {}

QCoro::Task<> InventoryTransactionDetailsState::initData() {
    QPointer<InventoryTransactionDetailsState> guard(this);
    try {
        InventoryTransactionModel read =
            co_await InventoryRemoteDatasource().getOneInventoryTransaction(id_);
        if (!guard)
            co_return;
        item.set(std::move(read));
    } catch (const std::exception& error) {
        qCWarning(lcTransactionPage)
            << "transaction" << id_ << "could not be read:" << error.what();
        if (!guard)
            co_return;
        failed.set(true);
        renderError(QStringLiteral("تعذر تحميل الحركة"));
    }
    // Set last on both paths: the page rebuilds on this change and reads item then, so item has to
    // be in place already.
    isLoading.set(false);
}

void InventoryTransactionDetailsState::confirmCancel() {
    QPointer<InventoryTransactionDetailsState> guard(this);
    areYouSure(
        [guard] {
            if (guard && !guard->isCancelling())
                pos::launch(guard->cancel(), "cancelling a transaction");
        },
        cancelTransactionQuestion(), cancelTransactionTitle());
}

QCoro::Task<> InventoryTransactionDetailsState::cancel() {
    QPointer<InventoryTransactionDetailsState> guard(this);
    // QCoro tasks start eagerly, so this flag is up before a second press can test it.
    isCancelling.set(true);
    // Still empty after the wait when the request threw; a reply with a false status is a refusal,
    // which brings its own message.
    std::optional<ResponseModel> reply;
    try {
        reply = co_await InventoryRemoteDatasource().deleteInventoryTransaction(id_);
    } catch (const std::exception& error) {
        qCWarning(lcTransactionPage)
            << "cancelling transaction" << id_ << "failed:" << error.what();
    }
    if (!guard)
        co_return;
    // The question was left open for the reply.
    pos::DialogService::instance()->closeTopDialog();
    isCancelling.set(false);
    if (!reply) {
        renderError(QStringLiteral("تعذر إلغاء الحركة، حاول مرة أخرى"));
    } else if (!reply->status) {
        renderError(reply->message);
    } else {
        pos::RouteStack::instance().back();
    }
}
