#include "app/modules/activate_delivery_men/activate_delivery_men_view.h"

#include "app/modules/activate_delivery_men/activate_delivery_men_controller.h"
#include "platform/core/navigation/registry.h"

ActivateDeliveryMenView::ActivateDeliveryMenView()
    : PlaceholderPage(QStringLiteral("/activate-delivery-men"))
    , controller_(pos::Registry::find<ActivateDeliveryMenController>()) {}
