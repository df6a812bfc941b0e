#pragma once

#include "app/models/inventory/master_code_model.h"
#include "platform/core/held_rows.h"
#include "platform/core/list_model.h"

// A table of master-data entries: the code, the name, the value where the kind has one, and the
// actions, whose switch reads the entry's active under Qt::CheckStateRole and whose delete icon
// reads pos::HeldRows::idleRole.
class UnitRows : public pos::ListModel<MasterCodeModel> {
public:
    // True for a base unit (no parent): the unit form offers to add units under it.
    static constexpr int isBaseRole = Qt::UserRole + 1;

    // `withValue`: the "القيمة" column, which units have.
    explicit UnitRows(bool withValue, QObject* parent = nullptr);

    int actionsColumn() const { return columnCount() - 1; }

    // The entries whose deletion is on its way.
    pos::HeldRows deleting;
};
