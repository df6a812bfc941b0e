#include "app/modules/zones/zones_view.h"

#include "app/modules/zones/zones_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

ZonesView::ZonesView()
    : PlaceholderPage(route::zones)
    , controller_(pos::Registry::find<ZonesController>()) {}
