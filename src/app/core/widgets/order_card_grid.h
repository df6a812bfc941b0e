#pragma once

#include "app/models/order/order_model.h"
#include "platform/core/clock.h"

#include <QScrollArea>
#include <vector>

namespace pos {

class AspectGrid;

// Order cards on a scrolling grid: a number a row, each card 0.8 as wide as it is high, 10 apart.
// Each card's minutes are those of the moment the grid was filled.
class OrderCardGrid : public QScrollArea {
    Q_OBJECT
public:
    explicit OrderCardGrid(int columns, Clock& clock = Clock::system(), QWidget* parent = nullptr);

    void setOrders(const std::vector<OrderModel>& orders);
    void setColumns(int columns);
    int cardCount() const;

private:
    Clock& clock_;
    QWidget* cards_;
    AspectGrid* grid_;
};

} // namespace pos
