#pragma once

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
