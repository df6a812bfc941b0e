#include "app/modules/zones/zones_view.h"

#include "app/modules/zones/widgets/create_zone.h"
#include "app/modules/zones/widgets/zone_card.h"
#include "app/modules/zones/zones_controller.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/task_launcher.h"

#include <QPointer>

namespace {

std::function<void()> reloadOf(ZonesController* controller) {
    return [controller = QPointer<ZonesController>(controller)] {
        if (controller)
            pos::launch(controller->getZones(), "zones");
    };
}

} // namespace

ZonesView::ZonesView()
    : ZonesView(pos::Registry::find<ZonesController>()) {}

ZonesView::ZonesView(ZonesController* controller)
    : CardsScreen(controller->isLoading,
                  [controller] { showCreateZone(std::nullopt, reloadOf(controller)); })
    , controller_(controller) {
    pos::follow(controller_->zones, this, [this] { showZones(); });
}

void ZonesView::showZones() {
    std::vector<QWidget*> cards;
    for (const ZonesGetModel& zone : controller_->zones())
        cards.push_back(new ZoneCard(zone, reloadOf(controller_)));
    setCards(cards);
}
