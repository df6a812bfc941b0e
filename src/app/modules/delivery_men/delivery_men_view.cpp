#include "app/modules/delivery_men/delivery_men_view.h"

#include "app/modules/delivery_men/delivery_men_controller.h"
#include "app/modules/delivery_men/widgets/create_delivery_man.h"
#include "app/modules/delivery_men/widgets/delivery_man_card.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/task_launcher.h"

#include <QPointer>

namespace {

std::function<void()> reloadOf(DeliveryMenController* controller) {
    return [controller = QPointer<DeliveryMenController>(controller)] {
        if (controller)
            pos::launch(controller->getDeliveryMen(), "delivery men");
    };
}

} // namespace

DeliveryMenView::DeliveryMenView()
    : DeliveryMenView(pos::Registry::find<DeliveryMenController>()) {}

DeliveryMenView::DeliveryMenView(DeliveryMenController* controller)
    : CardsScreen(controller->isLoading,
                  [controller] { showCreateDeliveryMan(std::nullopt, reloadOf(controller)); })
    , controller_(controller) {
    pos::follow(controller_->deliveryMen, this, [this] { showMen(); });
}

void DeliveryMenView::showMen() {
    std::vector<QWidget*> cards;
    for (const DeliveryMenModel& man : controller_->deliveryMen())
        cards.push_back(new DeliveryManCard(man, reloadOf(controller_)));
    setCards(cards);
}
