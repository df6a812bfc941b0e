#pragma once

#include <QWidget>

class CanceledOrdersController;
class OrderListTable;

namespace pos {
class DateRangeFilter;
class LoadingSwitch;
} // namespace pos

// The cancelled orders between two dates: the "من تاريخ" and "الي تاريخ" boxes with "بحث" over
// the orders' table, a progress indicator in its place while a load runs.
class CanceledOrdersView : public QWidget {
    Q_OBJECT
public:
    CanceledOrdersView();

    CanceledOrdersController* controller() const { return controller_; }
    pos::DateRangeFilter* range() const { return range_; }
    OrderListTable* table() const { return table_; }
    pos::LoadingSwitch* body() const { return body_; }

private:
    CanceledOrdersController* controller_;
    pos::DateRangeFilter* range_;
    OrderListTable* table_;
    pos::LoadingSwitch* body_;
};
