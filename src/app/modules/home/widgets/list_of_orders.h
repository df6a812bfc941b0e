#pragma once

#include <QWidget>

class HomeController;
class OrdersTable;
class QStackedWidget;

// The board's filter bar over its orders table. Every part follows the board's controller: the
// rows when the orders change, the progress indicator while a reload runs, the waiter and table
// pickers while dine-in orders are shown in restaurant mode.
class listOfOrders : public QWidget {
    Q_OBJECT
public:
    explicit listOfOrders(HomeController& homeController, QWidget* parent = nullptr);

    OrdersTable* table() const { return table_; }

private:
    QWidget* buildFilterBar();

    HomeController& homeController;
    QWidget* waiterPicker_ = nullptr;
    QWidget* tablePicker_ = nullptr;
    QStackedWidget* body_;
    OrdersTable* table_;
};
