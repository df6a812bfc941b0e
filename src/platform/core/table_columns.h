#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <utility>
#include <vector>

namespace pos {

// One column of a table, described once: its heading, the text a row shows there, where that
// text stands and whatever else its cells answer.
template <typename T> struct TableColumn {
    // The heading; empty over a column of buttons.
    QString title{};
    // The cell's text (Qt::DisplayRole); none: an empty text.
    std::function<QString(const T&)> text{};
    // Where the text stands in its cell; none (Qt::Alignment()): where the view puts it.
    Qt::Alignment alignment = Qt::AlignCenter;
    // What a cell answers for any other role: a check state, a font, a colour, a delegate's own
    // role. None: nothing.
    std::function<QVariant(const T&, int role)> roles{};
};

template <typename T> using TableColumns = std::vector<TableColumn<T>>;

// The untyped part of ColumnsModel.
class ColumnsModelBase : public QAbstractTableModel {
protected:
    using QAbstractTableModel::QAbstractTableModel;

    // Takes every row change of `rows` (inserted, removed, changed, reset) as this table's own,
    // one for one: for a table whose rows are another model's.
    void followRows(const QAbstractItemModel& rows);
};

// A table whose columns are described once, over rows its subclass keeps: the headings, the
// cells' texts, their alignment and their other roles all come from the description.
template <typename T> class ColumnsModel : public ColumnsModelBase {
public:
    const TableColumns<T>& tableColumns() const { return columns_; }

    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(columns_.size());
    }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        const TableColumn<T>& column = columns_[size_t(index.column())];
        if (role == Qt::DisplayRole)
            return column.text ? column.text(rowAt(index.row())) : QString();
        if (role == Qt::TextAlignmentRole)
            return column.alignment == Qt::Alignment() ? QVariant()
                                                       : QVariant(column.alignment.toInt());
        return column.roles ? column.roles(rowAt(index.row()), role) : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= columnCount())
            return {};
        return columns_[size_t(section)].title;
    }

protected:
    explicit ColumnsModel(TableColumns<T> columns, QObject* parent = nullptr)
        : ColumnsModelBase(parent)
        , columns_(std::move(columns)) {}

    // Other columns over the same rows (another mode, another width): the views start afresh.
    void setTableColumns(TableColumns<T> columns) {
        beginResetModel();
        columns_ = std::move(columns);
        endResetModel();
    }

    // The row a cell is drawn from; `row` is within rowCount().
    virtual const T& rowAt(int row) const = 0;

private:
    TableColumns<T> columns_;
};

} // namespace pos
