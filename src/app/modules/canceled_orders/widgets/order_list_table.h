#pragma once

#include "app/core/widgets/data_table.h"
#include "app/modules/canceled_orders/order_columns_model.h"

// An order list under a fixed header, the first column wider than the others; the order's code
// opens its details. One check a second redraws the delivery counters whose minute has turned;
// no cell has a timer of its own.
class OrderListTable : public pos::DataTable {
    Q_OBJECT
public:
    OrderListTable(std::vector<OrderColumn> columns, pos::Clock& clock, QWidget* parent = nullptr);

    OrderColumnsModel& rows() { return *rows_; }

private:
    OrderColumnsModel* rows_;
};
