/*
 * Sends one entry and reduces the possible endings to a stored reply or none. An exception is
 * logged and leaves the reply empty, which is then reported like a missing answer, while a refusal
 * brings its own message.
 */
#include "app/modules/units/store_entry.h"

#include "app/core/functions/dialogs.h"
#include "app/data/online/inventory_remote_datasource.h"

#include <QDebug>
#include <QPointer>

QCoro::Task<std::optional<ResponseModel>> storeEntry(EntryDraft draft, QObject* form,
                                                     pos::Observable<bool>& saving) {
    QPointer<QObject> alive(form);
    saving.set(true);
    std::optional<ResponseModel> reply;
    try {
        reply = co_await InventoryRemoteDatasource().storeMasterData(
            draft.code, draft.key, draft.name, draft.parentId, draft.value, draft.id);
    } catch (const std::exception& error) {
        qWarning() << "storing a master-data entry failed:" << error.what();
    }
    // Must come before saving is touched: the flag belongs to the form and is gone with it.
    if (!alive)
        co_return std::nullopt;
    saving.set(false);
    if (!reply) {
        renderError(QStringLiteral("حدث خطأ ما"));
        co_return std::nullopt;
    }
    if (!reply->status) {
        renderError(reply->message);
        co_return std::nullopt;
    }
    co_return reply;
}
