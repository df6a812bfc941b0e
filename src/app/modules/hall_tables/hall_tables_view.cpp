#include "app/modules/hall_tables/hall_tables_view.h"

#include "app/modules/hall_tables/hall_tables_controller.h"
#include "platform/core/navigation/registry.h"

HallTablesView::HallTablesView()
    : PlaceholderPage(QStringLiteral("/hall-tables"))
    , controller_(pos::Registry::find<HallTablesController>()) {}
