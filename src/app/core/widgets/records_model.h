#pragma once

#include "platform/core/list_model.h"
#include "platform/core/observable.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace pos {

// A table over a controller's list of records, one row a record, under the columns it is made
// with; a cell is made from its record as it is drawn: replacing the list costs a reset, not a
// pass over its rows.
template <typename T> class RecordsModel : public ColumnsModel<T> {
public:
    RecordsModel(const Observable<std::vector<T>>& records, TableColumns<T> columns,
                 QObject* parent = nullptr)
        : ColumnsModel<T>(std::move(columns), parent)
        , records_(records) {
        QObject::connect(&records_, &ObservableBase::changed, this, [this] {
            this->beginResetModel();
            this->endResetModel();
        });
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(records_.get().size());
    }

protected:
    const T& rowAt(int row) const override { return records_.get().at(size_t(row)); }

private:
    const Observable<std::vector<T>>& records_;
};

// A view's own columns over the rows of a list the user edits (a ListModel): a row inserted,
// removed or changed there is that row here, all of its columns, so the view keeps its
// selection, current row and scroll position across an edit of another row. Only a reset of
// the list resets the table. The list outlives the table (a controller's list, a page's table).
template <typename T> class ListColumnsModel : public ColumnsModel<T> {
public:
    ListColumnsModel(const ListModel<T>& list, TableColumns<T> columns, QObject* parent = nullptr)
        : ColumnsModel<T>(std::move(columns), parent)
        , list_(list) {
        this->followRows(list);
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : list_.size();
    }

protected:
    const T& rowAt(int row) const override { return list_.at(row); }

private:
    const ListModel<T>& list_;
};

// The row of the first record with that id: where a picked record shows in a list that may have
// been read again since. None for a record without id.
template <typename T>
std::optional<int> rowWithId(const std::vector<T>& records, const std::optional<T>& picked) {
    if (!picked || !picked->id)
        return std::nullopt;
    for (size_t row = 0; row < records.size(); ++row) {
        if (records[row].id == picked->id)
            return int(row);
    }
    return std::nullopt;
}

// The row of that very record in a list of shared records (a cart's lines, which two alike may
// share a product); none when it is not, or no longer, there.
template <typename P>
std::optional<int> rowOfShared(const std::vector<P>& records, const P& picked) {
    if (!picked)
        return std::nullopt;
    const auto found = std::find(records.begin(), records.end(), picked);
    if (found == records.end())
        return std::nullopt;
    return int(found - records.begin());
}

} // namespace pos
