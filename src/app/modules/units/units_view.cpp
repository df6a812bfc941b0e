#include "app/modules/units/units_view.h"

#include "app/modules/units/units_controller.h"
#include "platform/core/navigation/registry.h"

UnitsView::UnitsView()
    : PlaceholderPage(QStringLiteral("/units"))
    , controller_(pos::Registry::find<UnitsController>()) {}
