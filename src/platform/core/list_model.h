#pragma once

#include "platform/core/table_columns.h"

#include <functional>
#include <utility>
#include <vector>

namespace pos {

// Runs `changed` after every change of `model`'s rows (inserted, removed, changed or reset), for
// as long as `context` lives: for what sums the rows up, such as a total.
void onRowsChanged(const QAbstractItemModel& model, const QObject* context,
                   std::function<void()> changed);

// The rows of a list that views show and the user edits, under the columns it is made with.
// Every edit tells the views exactly which row it touched (inserted, removed or changed), so a
// view keeps its selection, its current index and an open editor; only setRows() resets them,
// for a whole reload. An edit of a row that does not exist changes nothing and returns false.
template <typename T> class ListModel : public ColumnsModel<T> {
public:
    explicit ListModel(TableColumns<T> columns, QObject* parent = nullptr)
        : ColumnsModel<T>(std::move(columns), parent) {}

    const std::vector<T>& rows() const { return rows_; }
    int size() const { return int(rows_.size()); }
    const T& at(int row) const { return rows_.at(size_t(row)); }

    void setRows(std::vector<T> rows) {
        this->beginResetModel();
        rows_ = std::move(rows);
        this->endResetModel();
    }

    bool insertAt(int row, T value) {
        if (row < 0 || row > size())
            return false;
        this->beginInsertRows({}, row, row);
        rows_.insert(rows_.begin() + row, std::move(value));
        this->endInsertRows();
        return true;
    }
    bool append(T value) { return insertAt(size(), std::move(value)); }

    bool removeAt(int row) {
        if (!holds(row))
            return false;
        this->beginRemoveRows({}, row, row);
        rows_.erase(rows_.begin() + row);
        this->endRemoveRows();
        return true;
    }

    bool replaceAt(int row, T value) {
        return editAt(row, [&value](T& current) { current = std::move(value); });
    }

    template <typename Fn> bool editAt(int row, Fn&& edit) {
        if (!holds(row))
            return false;
        std::forward<Fn>(edit)(rows_[size_t(row)]);
        if (const int columns = this->columnCount(); columns > 0)
            Q_EMIT this->dataChanged(this->index(row, 0), this->index(row, columns - 1));
        return true;
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : size();
    }

protected:
    const T& rowAt(int row) const override { return at(row); }

private:
    bool holds(int row) const { return row >= 0 && row < size(); }

    std::vector<T> rows_;
};

} // namespace pos
