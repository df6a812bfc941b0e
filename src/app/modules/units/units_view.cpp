#include "app/modules/units/units_view.h"

#include "app/modules/units/units_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

UnitsView::UnitsView()
    : PlaceholderPage(route::units)
    , controller_(pos::Registry::find<UnitsController>()) {}
