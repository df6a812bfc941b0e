#include "app/modules/hall_tables/hall_tables_view.h"

#include "app/modules/hall_tables/hall_tables_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

HallTablesView::HallTablesView()
    : PlaceholderPage(route::hallTables)
    , controller_(pos::Registry::find<HallTablesController>()) {}
