#include "app/modules/canceled_orders/canceled_orders_controller.h"

#include "app/core/functions/dates.h"
#include "app/data/online/data_parser.h"
#include "platform/core/task_launcher.h"

CanceledOrdersController::CanceledOrdersController(pos::Clock& clock, QObject* parent)
    : QObject(parent)
    , fromDate(clock.now())
    , toDate(clock.now())
    , clock_(clock) {}

void CanceledOrdersController::onInit() {
    pos::launch(getCanceledOrders(), "cancelled orders");
}

void CanceledOrdersController::setDates(const std::optional<QDate>& from,
                                        const std::optional<QDate>& to) {
    pos::setDay(fromDate, from);
    pos::setDay(toDate, to);
}

QCoro::Task<> CanceledOrdersController::getCanceledOrders() {
    auto show = [this](std::vector<OrderModel> list) { orders.set(std::move(list)); };
    const OrdersQuery query{.status = QStringLiteral("canceled"),
                            .statusFilter = false,
                            .fromDate = pos::getDate(fromDate()),
                            .toDate = pos::getDate(toDate())};
    co_await ordersLoad_.run(DataParser().getOrders(query), show);
}
