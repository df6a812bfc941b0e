/*
 * Holds the fields of one master-data entry and sends them to the back-end. An edited entry fills
 * the fields at construction, and loading the candidates then picks out its parent. Saving checks
 * the form, settles the value and the parent, and hands a draft to storeEntry, which drives the
 * saving flag and shows errors. After each wait the form is checked for still being there before
 * its members are touched.
 */
#include "app/modules/units/create_master_data_state.h"

#include "app/core/functions/number_input.h"
#include "app/data/online/inventory_remote_datasource.h"
#include "app/modules/units/store_entry.h"

#include <QPointer>

CreateMasterDataState::CreateMasterDataState(MasterDataKeys masterDataKey,
                                             std::optional<MasterCodeModel> entry,
                                             std::function<void()> onSaved, QObject* parent)
    : QObject(parent)
    , masterDataKey_(masterDataKey)
    , entry_(std::move(entry))
    , onSaved_(std::move(onSaved))
    , value_(QStringLiteral("1")) {
    if (entry_) {
        name_ = entry_->name;
        code_ = entry_->code;
        value_ = entry_->value;
    }
}

QCoro::Task<> CreateMasterDataState::loadEntries() {
    QPointer<CreateMasterDataState> self(this);
    std::vector<MasterCodeModel> active =
        co_await InventoryRemoteDatasource().getMasterData(masterDataKey_, {.active = 1});
    if (!self)
        co_return;
    // A parent that is not among the active entries is not found, and parent stays empty; save()
    // then falls back on the stored parentId.
    if (entry_) {
        for (const MasterCodeModel& candidate : active) {
            if (candidate.id == entry_->parentId) {
                parent.set(candidate);
                break;
            }
        }
    }
    entries.set(std::move(active));
}

QCoro::Task<> CreateMasterDataState::save() {
    // A second call while the first is on its way ends here, so one entry is not sent twice.
    if (saving() || !formKey.validate())
        co_return;
    QString value = value_.value_or(QString());
    if (isUnits()) {
        // A unit's value multiplies prices: it goes out as the number read.
        const std::optional<Number> number = pos::readNumberInput(value);
        if (!number)
            co_return;
        value = number->text();
    }
    // The chosen parent wins, then the edited entry's stored one, then 0 for none. An entry stored
    // under 7 whose parent is not in the list thus still goes out with 7.
    const qint64 parentId = parent() ? parent()->id : entry_ ? entry_->parentId : 0;
    QPointer<CreateMasterDataState> self(this);
    // Named, not built inside the awaited call: GCC 12 destroys such a temporary twice.
    EntryDraft draft{code_.value_or(QString()),
                     masterDataRequestType(masterDataKey_),
                     name_.value_or(QString()),
                     parentId,
                     value,
                     entry_ ? OptInt(entry_->id) : std::nullopt};
    const std::optional<ResponseModel> reply = co_await storeEntry(std::move(draft), this, saving);
    if (!self || !reply)
        co_return;
    // The callback may close the form, so self is checked again before the signal.
    if (onSaved_)
        onSaved_();
    if (self)
        Q_EMIT self->saved();
}
