#pragma once

#include <QWidget>
#include <vector>

class DeliveryManOrdersController;
enum class OrderColumn;
class OrderListTable;
class QHBoxLayout;
class QPushButton;

namespace pos {
class DropDownButtonBase;
class LoadingSwitch;
} // namespace pos

// The delivery orders not yet collected, for the delivery man picked or for all: the picker and
// "بحث" over the orders' table with its live delivery counters.
class DeliveryManOrdersView : public QWidget {
    Q_OBJECT
public:
    DeliveryManOrdersView();

    // The table's columns, in order.
    static const std::vector<OrderColumn>& columns();

    DeliveryManOrdersController* controller() const { return controller_; }
    pos::DropDownButtonBase* picker() const { return picker_; }
    QPushButton* searchButton() const { return search_; }
    OrderListTable* table() const { return table_; }
    pos::LoadingSwitch* body() const { return body_; }

private:
    void showPicker();
    void showOrders();

    DeliveryManOrdersController* controller_;
    QHBoxLayout* filters_;
    pos::DropDownButtonBase* picker_ = nullptr;
    QPushButton* search_;
    OrderListTable* table_;
    pos::LoadingSwitch* body_;
};
