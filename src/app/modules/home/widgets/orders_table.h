#pragma once

#include "app/core/widgets/data_table.h"
#include "app/modules/home/order_rows_model.h"

#include <optional>

// The board's orders in ten columns under a fixed header. One check a second redraws the
// counters whose minute has turned; no cell has a timer of its own. Every cell but the order's
// lines shows whole; the rows hold two lines, or three when the board is too narrow for its
// texts on two.
class OrdersTable : public pos::DataTable {
    Q_OBJECT
public:
    explicit OrdersTable(pos::Clock& clock = pos::Clock::system(), QWidget* parent = nullptr);

    OrderRowsModel& rows() { return *rows_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

Q_SIGNALS:
    // The order code or the view button was pressed.
    void openRequested(int orderId);
    void printRequested(int orderId);

private:
    int linesHeight(int lines) const;
    void fitRowLines();

    OrderRowsModel* rows_;
    int lines_ = 2;
    // The least width at which the rows hold every text on two lines.
    std::optional<int> twoLinesWidth_;
};
