#include "platform/core/table_columns.h"

namespace pos {

void ColumnsModelBase::followRows(const QAbstractItemModel& rows) {
    connect(&rows, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { beginInsertRows({}, first, last); });
    connect(&rows, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
    connect(&rows, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { beginRemoveRows({}, first, last); });
    connect(&rows, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
    connect(&rows, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& top, const QModelIndex& bottom) {
                if (columnCount() > 0)
                    Q_EMIT dataChanged(index(top.row(), 0), index(bottom.row(), columnCount() - 1));
            });
    connect(&rows, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&rows, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
}

} // namespace pos
