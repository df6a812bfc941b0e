#pragma once

#include "app/core/widgets/data_table.h"
#include "app/modules/home/order_rows_model.h"

// The board's orders in ten columns under a fixed header. One check a second redraws the
// counters whose minute has turned; no cell has a timer of its own.
class OrdersTable : public pos::DataTable {
    Q_OBJECT
public:
    explicit OrdersTable(pos::Clock& clock = pos::Clock::system(), QWidget* parent = nullptr);

    OrderRowsModel& rows() { return *rows_; }

Q_SIGNALS:
    // The order code or the view button was pressed.
    void openRequested(int orderId);
    void printRequested(int orderId);

private:
    OrderRowsModel* rows_;
};
