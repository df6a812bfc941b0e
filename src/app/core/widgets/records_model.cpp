#include "app/core/widgets/records_model.h"

namespace pos {

RecordsModelBase::RecordsModelBase(QStringList headings, QObject* parent)
    : QAbstractTableModel(parent)
    , headings_(std::move(headings)) {}

int RecordsModelBase::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(headings_.size());
}

QVariant RecordsModelBase::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

QVariant RecordsModelBase::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= headings_.size())
        return {};
    if (role == Qt::DisplayRole)
        return headings_.at(section);
    return {};
}

ListColumnsBase::ListColumnsBase(const QAbstractItemModel& rows, QStringList headings,
                                 QObject* parent)
    : RecordsModelBase(std::move(headings), parent)
    , rows_(rows) {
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

int ListColumnsBase::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_.rowCount();
}

} // namespace pos
