#include "app/modules/units/unit_rows.h"

QVariant UnitRows::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == 0)
        return QStringLiteral("الكود");
    if (section == 1)
        return QStringLiteral("الاسم");
    if (section == 2 && withValue_)
        return QStringLiteral("القيمة");
    return QString();
}

QVariant UnitRows::rowData(const MasterCodeModel& row, int column, int role) const {
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role == isBaseRole)
        return row.parentId == 0;
    if (role == Qt::CheckStateRole && column == actionsColumn())
        return row.active == 1;
    if (role != Qt::DisplayRole)
        return {};
    if (column == 0)
        return row.code;
    if (column == 1)
        return row.name;
    if (column == 2 && withValue_)
        return row.value;
    return QString();
}
