#pragma once

#include <QWidget>

class HomeController;
class listOfOrders;

// The wide board's body: the orders with their filters, filling the screen.
class HomeDesktop : public QWidget {
    Q_OBJECT
public:
    explicit HomeDesktop(HomeController& home, QWidget* parent = nullptr);

    listOfOrders* orders() const { return orders_; }

private:
    listOfOrders* orders_;
};
