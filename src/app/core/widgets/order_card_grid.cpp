#include "app/core/widgets/order_card_grid.h"

#include "app/core/widgets/aspect_grid.h"
#include "app/core/widgets/order_card.h"
#include "app/core/widgets/white_background.h"

namespace pos {
namespace {

constexpr qreal kCardRatio = 0.8;
constexpr int kGap = 10;

} // namespace

OrderCardGrid::OrderCardGrid(int columns, Clock& clock, QWidget* parent)
    : QScrollArea(parent)
    , clock_(clock)
    , cards_(new QWidget)
    , grid_(new AspectGrid(columns, kCardRatio, kGap, cards_)) {
    setObjectName(QStringLiteral("orderCardGrid"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cards_->setObjectName(QStringLiteral("orderCards"));
    whiteBackground(cards_);
    setWidget(cards_);
}

void OrderCardGrid::setOrders(const std::vector<OrderModel>& orders) {
    clearLayout(grid_);
    for (const OrderModel& order : orders)
        grid_->addWidget(new orderCard(order, clock_));
}

void OrderCardGrid::setColumns(int columns) {
    grid_->setColumns(columns);
}

int OrderCardGrid::cardCount() const {
    return grid_->count();
}

} // namespace pos
