#include "app/modules/delivery_men/delivery_men_view.h"

#include "app/modules/delivery_men/delivery_men_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

DeliveryMenView::DeliveryMenView()
    : PlaceholderPage(route::deliveryMen)
    , controller_(pos::Registry::find<DeliveryMenController>()) {}
