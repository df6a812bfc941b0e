#pragma once

#include "app/models/order/order_model.h"
#include "platform/core/clock.h"

#include <QFrame>

namespace pos {

class ImageLoader;

// The compact card of one order that the order grids arrange. Tapping it opens the order's
// details. Its minutes are those of the moment it is built: no timer redraws them.
class orderCard : public QFrame {
    Q_OBJECT
public:
    explicit orderCard(OrderModel order, Clock& clock = Clock::system(), QWidget* parent = nullptr);
    orderCard(OrderModel order, Clock& clock, ImageLoader& images, QWidget* parent = nullptr);

    const OrderModel order;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void build(Clock& clock, ImageLoader& images);
};

// The minutes since the order was placed, as the card shows them: none for an order that has
// left the kitchen's hands (delivered or cancelled), 0 when its time cannot be read.
std::optional<int> orderCardMinutes(const OrderModel& order, const QDateTime& now);

} // namespace pos
