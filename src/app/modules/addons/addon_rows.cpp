#include "app/modules/addons/addon_rows.h"

#include "platform/core/number_text.h"

void AddonRows::markWaiting(qint64 id) {
    waiting_.insert(id);
    for (int row = 0; row < size(); ++row) {
        if (at(row).id == id)
            editAt(row, [](AddOns&) {});
    }
}

void AddonRows::setRows(std::vector<AddOns> rows) {
    waiting_.clear();
    ListModel::setRows(std::move(rows));
}

QVariant AddonRows::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case code:
        return QStringLiteral("الكود");
    case name:
        return QStringLiteral("الاسم");
    case price:
        return QStringLiteral("السعر");
    default:
        return QString();
    }
}

QVariant AddonRows::rowData(const AddOns& row, int column, int role) const {
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (column == actions && role == Qt::CheckStateRole)
        return row.status == 1;
    if (column == actions && role == idleRole)
        return !row.id || !waiting_.contains(*row.id);
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case code:
        return row.id ? QString::number(*row.id) : QString();
    case name:
        return row.name.value_or(QString());
    case price:
        return row.price ? pos::decimalText(*row.price) : QString();
    default:
        return QString();
    }
}
