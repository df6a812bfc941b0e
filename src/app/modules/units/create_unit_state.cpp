/*
 * Adds units one after another to a family while its table stays open. A saved base unit becomes
 * the parent and the table reloads for it; a larger or smaller unit is added to the table straight
 * away. Loads and saves can overlap, so loads are numbered and units stored meanwhile are
 * remembered until the latest reply is in. The parent decides which kinds are offered, which units
 * are loaded and what the next save is filed under.
 */
#include "app/modules/units/create_unit_state.h"

#include "app/core/functions/dialogs.h"
#include "app/core/functions/number_input.h"
#include "app/data/online/inventory_remote_datasource.h"
#include "app/modules/units/store_entry.h"
#include "platform/core/task_launcher.h"

#include <QPointer>
#include <algorithm>

CreateUnitState::CreateUnitState(std::optional<MasterCodeModel> parentUnit,
                                 std::function<void()> onSaved, QObject* parent_)
    : QObject(parent_)
    , onSaved_(std::move(onSaved)) {
    // The base kind is not offered under a parent, so the form starts on the larger kind instead
    // of its default.
    if (parentUnit) {
        parent.set(std::move(parentUnit));
        unitType.set(UnitTypes::more);
    }
}

QCoro::Task<> CreateUnitState::loadChildren() {
    QPointer<CreateUnitState> self(this);
    // Keeps this load's own number. If load 1 answers after load 2 has begun, 1 no longer equals
    // childrenLoad_ and its units are dropped.
    const quint64 load = ++childrenLoad_;
    storedDuringLoad_.clear();
    const OptInt parentId = parent() ? OptInt(parent()->id) : std::nullopt;
    std::vector<MasterCodeModel> units = co_await InventoryRemoteDatasource().getMasterData(
        MasterDataKeys::units, {.parentId = parentId});
    if (!self || load != self->childrenLoad_)
        co_return;
    // Merges by id: with 5 and 6 in the reply, a stored 6 is skipped and a stored 7 is added at
    // the end.
    for (MasterCodeModel& stored : self->storedDuringLoad_) {
        const bool listed = std::any_of(units.begin(), units.end(), [&stored](const auto& unit) {
            return unit.id == stored.id;
        });
        if (!listed)
            units.push_back(std::move(stored));
    }
    self->storedDuringLoad_.clear();
    self->children.setRows(std::move(units));
}

std::vector<UnitTypes> CreateUnitState::offeredTypes() const {
    if (parent())
        return {UnitTypes::more, UnitTypes::less};
    return {UnitTypes::base, UnitTypes::more, UnitTypes::less};
}

// Only the base kind overwrites the value; switching to another kind leaves the typed text alone.
void CreateUnitState::chooseType(UnitTypes type) {
    unitType.set(type);
    if (type == UnitTypes::base)
        valueController.setText(QStringLiteral("1"));
}

void CreateUnitState::makeParent(int row) {
    if (row < 0 || row >= children.size())
        return;
    becomeParent(children.at(row));
}

// The parent is set before the load starts, because loadChildren() reads it to choose the units.
// Taking the unit by value keeps it intact when the reload replaces the rows it came from.
void CreateUnitState::becomeParent(MasterCodeModel unit) {
    parent.set(std::move(unit));
    unitType.set(UnitTypes::more);
    pos::launch(loadChildren(), "the unit form's units");
}

QCoro::Task<> CreateUnitState::save() {
    if (saving() || !formKey.validate())
        co_return;
    // The field has shown its message already when the text is not a number.
    const std::optional<Number> value = pos::readNumberInput(valueController.text());
    if (!value)
        co_return;
    const UnitTypes type = unitType();
    // The bound itself is refused: for the larger kind 1 fails and 1.5 passes, for the smaller one
    // 1 fails and 0.5 passes.
    if (type == UnitTypes::more && value->toDouble() <= 1) {
        renderError(QStringLiteral("يجب أن تكون القيمة اكبر من 1"));
        co_return;
    }
    if (type == UnitTypes::less && value->toDouble() >= 1) {
        renderError(QStringLiteral("يجب أن تكون القيمة اقل من 1"));
        co_return;
    }
    // The setters can change the fields while the request runs, so copies are taken now and the
    // table's row matches what was sent.
    const QString name = name_.value_or(QString());
    const QString code = code_.value_or(QString());
    const QString valueText = value->text();
    const std::optional<MasterCodeModel> under = parent();
    QPointer<CreateUnitState> self(this);
    // Named, not built inside the awaited call: GCC 12 destroys such a temporary twice.
    EntryDraft draft{code, QStringLiteral("unit"), name, under ? under->id : 0, valueText};
    const std::optional<ResponseModel> reply = co_await storeEntry(std::move(draft), this, saving);
    if (!self || !reply)
        co_return;
    // Only a base unit whose new id is known can become the parent; without an id it is added as a
    // row like the other kinds.
    if (type == UnitTypes::base && reply->id) {
        becomeParent({.id = *reply->id,
                      .code = code,
                      .name = name,
                      .active = 1,
                      .parentId = 0,
                      .value = valueText});
    } else {
        // A parent of 1 when there is none keeps the new row from offering to become a parent.
        MasterCodeModel unit{.id = reply->id.value_or(0),
                             .code = code,
                             .name = name,
                             .active = 1,
                             .parentId = under ? under->id : 1,
                             .value = valueText};
        // The row is shown at once and also remembered, since a load still under way will replace
        // the table's rows when it ends.
        storedDuringLoad_.push_back(unit);
        children.append(std::move(unit));
    }
    // Comes last, as nothing after it touches the form, which the callback may close.
    if (onSaved_)
        onSaved_();
}
