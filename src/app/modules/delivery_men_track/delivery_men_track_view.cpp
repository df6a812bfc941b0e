#include "app/modules/delivery_men_track/delivery_men_track_view.h"

#include "app/modules/delivery_men_track/delivery_men_track_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

DeliveryMenTrackView::DeliveryMenTrackView()
    : PlaceholderPage(route::deliveryMenTrack)
    , controller_(pos::Registry::find<DeliveryMenTrackController>()) {}
