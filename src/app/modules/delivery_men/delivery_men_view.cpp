#include "app/modules/delivery_men/delivery_men_view.h"

#include "app/modules/delivery_men/delivery_men_controller.h"
#include "platform/core/navigation/registry.h"

DeliveryMenView::DeliveryMenView()
    : PlaceholderPage(QStringLiteral("/delivery-men"))
    , controller_(pos::Registry::find<DeliveryMenController>()) {}
