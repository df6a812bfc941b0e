#pragma once

#include "platform/core/list_model.h"
#include "platform/core/observable.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace pos {

// The untyped part of RecordsModel: the headings and the read-only, centred cells.
class RecordsModelBase : public QAbstractTableModel {
public:
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

protected:
    RecordsModelBase(QStringList headings, QObject* parent);
    virtual QString text(int row, int column) const = 0;

private:
    QStringList headings_;
};

// A table over a controller's list of records, one row a record, each column a text made from
// the record as the row is drawn: replacing the list costs a reset, not a pass over its rows.
template <typename T> class RecordsModel : public RecordsModelBase {
public:
    using Column = std::function<QString(const T&)>;

    RecordsModel(const Observable<std::vector<T>>& records, QStringList headings,
                 std::vector<Column> columns, QObject* parent = nullptr)
        : RecordsModelBase(std::move(headings), parent)
        , records_(records)
        , columns_(std::move(columns)) {
        QObject::connect(&records_, &ObservableBase::changed, this, [this] {
            beginResetModel();
            endResetModel();
        });
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(records_.get().size());
    }

protected:
    QString text(int row, int column) const override {
        return columns_.at(size_t(column))(records_.get().at(size_t(row)));
    }

private:
    const Observable<std::vector<T>>& records_;
    std::vector<Column> columns_;
};

// The untyped part of ListColumnsModel: its rows follow another model's one for one.
class ListColumnsBase : public RecordsModelBase {
public:
    int rowCount(const QModelIndex& parent = {}) const override;

protected:
    ListColumnsBase(const QAbstractItemModel& rows, QStringList headings, QObject* parent);

private:
    const QAbstractItemModel& rows_;
};

// A view's own columns over the rows of a list the user edits (a ListModel): a row inserted,
// removed or changed there is that row here, all of its columns, so the view keeps its
// selection, current row and scroll position across an edit of another row. Only a reset of
// the list resets the table. The list outlives the table (a controller's list, a page's table).
template <typename T> class ListColumnsModel : public ListColumnsBase {
public:
    using Column = std::function<QString(const T&)>;

    ListColumnsModel(const ListModel<T>& list, QStringList headings, std::vector<Column> columns,
                     QObject* parent = nullptr)
        : ListColumnsBase(list, std::move(headings), parent)
        , list_(list)
        , columns_(std::move(columns)) {}

protected:
    const ListModel<T>& list() const { return list_; }
    QString text(int row, int column) const override {
        return columns_.at(size_t(column))(list_.at(row));
    }

private:
    const ListModel<T>& list_;
    std::vector<Column> columns_;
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
