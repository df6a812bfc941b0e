#include "app/modules/scheduled_orders/scheduled_orders_controller.h"

#include "app/core/functions/dates.h"
#include "app/data/online/data_parser.h"
#include "platform/core/task_launcher.h"

ScheduledOrdersController::ScheduledOrdersController(pos::Clock& clock, QObject* parent)
    : QObject(parent)
    , fromDate(clock.now())
    , toDate(clock.now())
    , clock_(clock) {}

void ScheduledOrdersController::setDates(const std::optional<QDate>& from,
                                         const std::optional<QDate>& to) {
    pos::setDay(fromDate, from);
    pos::setDay(toDate, to);
}

void ScheduledOrdersController::search() {
    pos::launch(getOrders(), "scheduled orders");
    getDays();
}

QCoro::Task<> ScheduledOrdersController::getOrders() {
    auto show = [this](std::vector<OrderModel> list) { orders.set(std::move(list)); };
    const OrdersQuery query{.active = 1,
                            .cashCollected = 0,
                            .scheduledFrom = pos::getDate(fromDate()),
                            .scheduledTo = pos::getDate(toDate())};
    co_await ordersLoad_.run(DataParser().getOrders(query), show);
}

void ScheduledOrdersController::getDays() {
    const QDate first = fromDate().date();
    const qint64 count = first.daysTo(toDate().date()) + 1;
    std::vector<QDate> range;
    for (qint64 day = 0; day < count; ++day)
        range.push_back(first.addDays(day));
    days.set(std::move(range));
}

std::vector<OrderModel> ScheduledOrdersController::ordersOn(const QDate& day) const {
    const QDate today = clock_.now().date();
    std::vector<OrderModel> found;
    for (const OrderModel& order : orders())
        if ((order.scheduleAt ? order.scheduleAt->toLocalTime().date() : today) == day)
            found.push_back(order);
    return found;
}
