#include "app/modules/delivery_men/delivery_men_controller.h"

#include "app/data/online/delivery_men_remote_data_source.h"
#include "platform/core/task_launcher.h"

DeliveryMenController::DeliveryMenController(QObject* parent)
    : QObject(parent)
    , menLoad_({.failureMessage = QStringLiteral("تعذر تحميل عمال التوصيل"),
                .isLoading = &isLoading,
                .onFailure = pos::FailedLoad::keepsLoading},
               this) {}

void DeliveryMenController::onInit() {
    pos::launch(getDeliveryMen(), "delivery men");
}

QCoro::Task<> DeliveryMenController::getDeliveryMen() {
    auto show = [this](std::vector<DeliveryMenModel> list) { deliveryMen.set(std::move(list)); };
    co_await menLoad_.run(DeliveryMenRemoteDataSource().getDeliveryMen(), show);
}
