#pragma once

#include <QWidget>

class OrderDetailsController;

// The end drawer's delivery men: the list read when the screen opened, one row a man. A tap asks
// whether to assign him to the order.
class deliveryManList : public QWidget {
    Q_OBJECT
public:
    explicit deliveryManList(OrderDetailsController& controller, QWidget* parent = nullptr);

    static constexpr int panelWidth = 240;

private:
    void fill();

    OrderDetailsController& controller;
    QWidget* rows_;
};
