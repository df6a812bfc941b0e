#pragma once

#include "app/models/inventory/master_code_model.h"
#include "platform/core/list_model.h"

// A table of master-data entries: the code, the name, the value where the kind has one, and the
// actions, whose switch reads the entry's active under Qt::CheckStateRole.
class UnitRows : public pos::ListModel<MasterCodeModel> {
public:
    // True for a base unit (no parent): the unit form offers to add units under it.
    static constexpr int isBaseRole = Qt::UserRole + 1;

    // `withValue`: the "القيمة" column, which units have.
    explicit UnitRows(bool withValue, QObject* parent = nullptr)
        : ListModel(parent)
        , withValue_(withValue) {}

    int actionsColumn() const { return withValue_ ? 3 : 2; }

    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

protected:
    int columns() const override { return actionsColumn() + 1; }
    QVariant rowData(const MasterCodeModel& row, int column, int role) const override;

private:
    bool withValue_;
};
