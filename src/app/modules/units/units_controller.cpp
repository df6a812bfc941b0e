/*
 * Keeps the list of one kind of master data in step with the back-end. Loading replaces all rows,
 * deleting waits for the back-end's consent before the row goes, and switching changes the row
 * before asking. Requests carry the entry's id, and the row is looked up from it when needed.
 */
#include "app/modules/units/units_controller.h"

#include "app/core/functions/dialogs.h"
#include "app/data/online/inventory_remote_datasource.h"
#include "platform/core/task_launcher.h"

#include <QDebug>
#include <QPointer>
#include <algorithm>

UnitsController::UnitsController(MasterDataKeys masterDataKey, QObject* parent)
    : QObject(parent)
    , units(masterDataKey == MasterDataKeys::units)
    , masterDataKey_(masterDataKey) {}

void UnitsController::onInit() {
    pos::launch(getUnits(), "loading master data");
}

QCoro::Task<> UnitsController::getUnits() {
    // Reversing puts the last entry of the reply in row 0.
    auto show = [this](std::vector<MasterCodeModel> list) {
        std::reverse(list.begin(), list.end());
        units.setRows(std::move(list));
    };
    co_await loads_.run(InventoryRemoteDatasource().getMasterData(masterDataKey_), show);
}

std::optional<int> UnitsController::rowOf(qint64 id) const {
    for (int row = 0; row < units.size(); ++row) {
        if (units.at(row).id == id)
            return row;
    }
    return std::nullopt;
}

QCoro::Task<> UnitsController::deleteUnit(qint64 id) {
    QPointer<UnitsController> self(this);
    // Lives until the coroutine ends, so the row's idleRole reads false while the request is out.
    const pos::HeldRows::Hold held = units.deleting.hold(id);
    std::optional<ResponseModel> reply;
    try {
        reply = co_await InventoryRemoteDatasource().deleteUnit(id);
    } catch (const std::exception& error) {
        qWarning() << "deleting a master-data entry failed:" << error.what();
    }
    if (!self)
        co_return;
    // A refusal without text and a failed request both show the general message.
    if (!reply || !reply->status) {
        renderError(reply && !reply->message.isEmpty() ? reply->message
                                                       : QStringLiteral("حدث خطأ ما"));
        co_return;
    }
    // Looked up only now, since a reload during the wait may have moved the row or dropped it.
    if (const auto row = rowOf(id))
        units.removeAt(*row);
}

QCoro::Task<> UnitsController::changeStatus(qint64 id, int active) {
    // An id that is not in the list changes no row, but the request still goes out.
    if (const auto row = rowOf(id))
        units.editAt(*row, [active](MasterCodeModel& entry) { entry.active = active; });
    try {
        co_await InventoryRemoteDatasource().updateMasterCodeStatus(id, active);
    } catch (const std::exception& error) {
        qWarning() << "changing a master-data entry's status failed:" << error.what();
    }
}
