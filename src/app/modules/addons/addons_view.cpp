#include "app/modules/addons/addons_view.h"

#include "app/modules/addons/addons_controller.h"
#include "platform/core/navigation/registry.h"

AddonsView::AddonsView()
    : PlaceholderPage(QStringLiteral("/addons"))
    , controller_(pos::Registry::find<AddonsController>()) {}
