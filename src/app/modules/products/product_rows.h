#pragma once

#include "app/models/menue/meal_model.h"
#include "platform/core/held_rows.h"
#include "platform/core/list_model.h"

#include <QHash>
#include <vector>

// The product list's table. Its columns depend on the mode and the width: the code only in
// restaurant mode, the wholesale and stock columns only in market mode on a wide screen. A number
// cell shows what was last typed into it until the list is read again, since a price change is
// not read back from the back-end. The delete button reads pos::HeldRows::idleRole.
class ProductRows : public pos::ListModel<MealModel> {
public:
    enum class Column { code, name, price, wholeSalePrice, minWholeSaleQty, stock, actions };
    // The switch's position (status 1).
    static constexpr int activeRole = Qt::CheckStateRole;
    // The edit text of a number cell.
    static constexpr int editRole = Qt::EditRole;

    explicit ProductRows(QObject* parent = nullptr);

    // The columns for restaurant or market mode, wide or narrow.
    static std::vector<Column> columnsFor(bool restaurant, bool narrow);
    void setColumns(std::vector<Column> columns);
    const std::vector<Column>& shownColumns() const { return columns_; }
    // Where a column is shown; -1 when it is not.
    int columnOf(Column column) const;

    void setRows(std::vector<MealModel> rows);
    // The row of the product with that id; -1 when it is not listed.
    int rowOf(qint64 id) const;
    // Keeps the text typed into a number cell, shown until the next reload.
    void keepTyped(int row, Column column, const QString& text);

    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The products whose deletion is on its way, and the list read again after it.
    pos::HeldRows deleting;

private:
    pos::TableColumn<MealModel> describe(Column column) const;
    QString cellText(const MealModel& row, Column column) const;

    std::vector<Column> columns_;
    QHash<QPair<qint64, int>, QString> typed_;
};
