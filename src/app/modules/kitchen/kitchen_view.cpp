#include "app/modules/kitchen/kitchen_view.h"

#include "app/modules/kitchen/kitchen_controller.h"
#include "platform/core/navigation/registry.h"

KitchenView::KitchenView()
    : PlaceholderPage(QStringLiteral("/kitchen"))
    , controller_(pos::Registry::find<KitchenController>()) {}
