#include "app/modules/delivery_men_track/delivery_men_track_view.h"

#include "app/modules/delivery_men_track/delivery_men_track_controller.h"
#include "platform/core/navigation/registry.h"

DeliveryMenTrackView::DeliveryMenTrackView()
    : PlaceholderPage(QStringLiteral("/delivery-men-track"))
    , controller_(pos::Registry::find<DeliveryMenTrackController>()) {}
