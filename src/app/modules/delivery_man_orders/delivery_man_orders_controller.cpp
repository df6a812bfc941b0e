#include "app/modules/delivery_man_orders/delivery_man_orders_controller.h"

#include "app/data/online/data_parser.h"
#include "app/data/online/delivery_men_remote_data_source.h"
#include "platform/core/task_launcher.h"

DeliveryManOrdersController::DeliveryManOrdersController(pos::Clock& clock, QObject* parent)
    : QObject(parent)
    , clock_(clock) {}

void DeliveryManOrdersController::onInit() {
    pos::launch(getData(), "active delivery men");
}

QCoro::Task<> DeliveryManOrdersController::getData() {
    auto show = [this](std::vector<DeliveryMenModel> men) { deliveryMen.set(std::move(men)); };
    co_await menLoad_.run(DeliveryMenRemoteDataSource().getDeliveryMen({.active = 1}), show);
}

void DeliveryManOrdersController::selectDeliveryMan(const DeliveryMenModel& man) {
    selectedDeliveryMan.set(man);
}

QCoro::Task<> DeliveryManOrdersController::getOrders() {
    const auto& chosen = selectedDeliveryMan();
    auto show = [this](std::vector<OrderModel> list) { orders.set(std::move(list)); };
    const OrdersQuery query{.statusFilter = false,
                            .type = QStringLiteral("delivery"),
                            .deliveryManId = chosen ? chosen->id : std::nullopt,
                            .cashCollected = 0};
    co_await ordersLoad_.run(DataParser().getOrders(query), show);
}

QString DeliveryManOrdersController::deliveryManName(const OptInt& id) const {
    if (!id)
        return {};
    for (const DeliveryMenModel& man : deliveryMen())
        if (man.id == id)
            return man.name();
    return {};
}
