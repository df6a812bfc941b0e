#include "app/modules/activate_delivery_men/activate_delivery_men_controller.h"

#include "app/core/functions/dialogs.h"
#include "app/data/online/delivery_men_remote_data_source.h"
#include "platform/core/task_launcher.h"

#include <QLoggingCategory>
#include <QPointer>

namespace {

Q_LOGGING_CATEGORY(lcActivation, "pos.delivery.activation")

} // namespace

ActivateDeliveryMenController::ActivateDeliveryMenController(QObject* parent)
    : QObject(parent) {}

void ActivateDeliveryMenController::onInit() {
    pos::launch(getDeliveryMen(), "delivery men");
}

QCoro::Task<> ActivateDeliveryMenController::getDeliveryMen() {
    auto show = [this](std::vector<DeliveryMenModel> men) { deliveryMen.set(std::move(men)); };
    co_await menLoad_.run(DeliveryMenRemoteDataSource().getDeliveryMen(), show);
}

QCoro::Task<> ActivateDeliveryMenController::changeActivity(qint64 id) {
    if (switching.holds(id))
        co_return;
    QPointer<ActivateDeliveryMenController> guard(this);
    const pos::HeldRows::Hold held = switching.hold(id);
    try {
        co_await DeliveryMenRemoteDataSource().activateDelivery(id);
    } catch (const std::exception& error) {
        if (!guard)
            co_return;
        qCWarning(lcActivation) << "switching delivery man" << id << "failed:" << error.what();
        renderError(QStringLiteral("تعذر تغيير حالة عامل التوصيل"));
        co_return;
    }
    if (!guard)
        co_return;
    co_await getDeliveryMen();
}
