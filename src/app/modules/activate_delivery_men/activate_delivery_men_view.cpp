#include "app/modules/activate_delivery_men/activate_delivery_men_view.h"

#include "app/modules/activate_delivery_men/activate_delivery_men_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

ActivateDeliveryMenView::ActivateDeliveryMenView()
    : PlaceholderPage(route::activateDeliveryMen)
    , controller_(pos::Registry::find<ActivateDeliveryMenController>()) {}
