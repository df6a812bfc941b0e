#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <utility>
#include <vector>

namespace pos {

// Runs `changed` after every change of `model`'s rows (inserted, removed, changed or reset), for
// as long as `context` lives: for what sums the rows up, such as a total.
void onRowsChanged(const QAbstractItemModel& model, const QObject* context,
                   std::function<void()> changed);

// The rows of a list that views show and the user edits. Every edit tells the views exactly which
// row it touched (inserted, removed or changed), so a view keeps its selection, its current index
// and an open editor; only setRows() resets them, for a whole reload. An edit of a row that does
// not exist changes nothing and returns false. A subclass says how many columns a row has and
// what each shows.
template <typename T> class ListModel : public QAbstractTableModel {
public:
    explicit ListModel(QObject* parent = nullptr)
        : QAbstractTableModel(parent) {}

    const std::vector<T>& rows() const { return rows_; }
    int size() const { return int(rows_.size()); }
    const T& at(int row) const { return rows_.at(size_t(row)); }

    void setRows(std::vector<T> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }

    bool insertAt(int row, T value) {
        if (row < 0 || row > size())
            return false;
        beginInsertRows({}, row, row);
        rows_.insert(rows_.begin() + row, std::move(value));
        endInsertRows();
        return true;
    }
    bool append(T value) { return insertAt(size(), std::move(value)); }

    bool removeAt(int row) {
        if (!holds(row))
            return false;
        beginRemoveRows({}, row, row);
        rows_.erase(rows_.begin() + row);
        endRemoveRows();
        return true;
    }

    bool replaceAt(int row, T value) {
        return editAt(row, [&value](T& current) { current = std::move(value); });
    }

    template <typename Fn> bool editAt(int row, Fn&& edit) {
        if (!holds(row))
            return false;
        std::forward<Fn>(edit)(rows_[size_t(row)]);
        if (columns() > 0)
            Q_EMIT dataChanged(index(row, 0), index(row, columns() - 1));
        return true;
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : size();
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : columns();
    }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        return rowData(at(index.row()), index.column(), role);
    }

protected:
    virtual int columns() const = 0;
    virtual QVariant rowData(const T& row, int column, int role) const = 0;

private:
    bool holds(int row) const { return row >= 0 && row < size(); }

    std::vector<T> rows_;
};

} // namespace pos
