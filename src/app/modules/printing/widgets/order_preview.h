#pragma once

#include <QScrollArea>

struct Order;

// The on-screen likeness of an order's paper: the kitchen ticket (restaurant mode only), then the
// client receipt, in a scrolling column, all text bold at 13. The board registered now
// gives the logo, the vendor's texts and the owner's name; without a board they are left out.
class OrderPreview : public QScrollArea {
    Q_OBJECT
public:
    explicit OrderPreview(const Order& order, QWidget* parent = nullptr);
};
