#include "app/modules/kitchen/kitchen_view.h"

#include "app/core/widgets/white_background.h"
#include "app/modules/kitchen/kitchen_controller.h"
#include "platform/core/navigation/registry.h"

KitchenView::KitchenView()
    : controller_(pos::Registry::find<KitchenController>()) {
    setObjectName(QStringLiteral("kitchenView"));
    pos::whiteBackground(this);
}
