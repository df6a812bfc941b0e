#include "app/modules/pos_categories/category_rows.h"

bool isMainCategory(const CategoryModel& category) {
    return !category.parentId || *category.parentId == 0;
}

QVariant CategoryRows::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case name:
        return QStringLiteral("الاسم");
    case kind:
        return QStringLiteral("النوع");
    case isPos:
        return QStringLiteral("نقطة البيع");
    case isInventory:
        return QStringLiteral("مخزن");
    default:
        return QString();
    }
}

QVariant CategoryRows::rowData(const CategoryModel& row, int column, int role) const {
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role == flagRole) {
        if (column == isPos)
            return row.isPos == 1;
        if (column == isInventory)
            return row.isInventory == 1;
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case name:
        return row.name.value_or(QString());
    case kind:
        return isMainCategory(row) ? QStringLiteral("رئيسي") : QStringLiteral("فرعي");
    default:
        return QString();
    }
}
