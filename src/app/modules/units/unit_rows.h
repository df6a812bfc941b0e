#pragma once

#include "app/models/inventory/master_code_model.h"
#include "platform/core/list_model.h"

#include <set>

// A table of master-data entries: the code, the name, the value where the kind has one, and the
// actions, whose switch reads the entry's active under Qt::CheckStateRole.
class UnitRows : public pos::ListModel<MasterCodeModel> {
public:
    // True for a base unit (no parent): the unit form offers to add units under it.
    static constexpr int isBaseRole = Qt::UserRole + 1;
    // False in the row of an entry whose deletion is on its way: its delete icon takes no press.
    static constexpr int idleRole = Qt::UserRole + 2;

    // `withValue`: the "القيمة" column, which units have.
    explicit UnitRows(bool withValue, QObject* parent = nullptr);

    int actionsColumn() const { return columnCount() - 1; }
    // Holds the entry's row while its deletion is on its way, or frees it.
    void holdWhileDeleting(qint64 id, bool held);

private:
    std::set<qint64> deleting_;
};
