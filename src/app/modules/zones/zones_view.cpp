#include "app/modules/zones/zones_view.h"

#include "app/modules/zones/zones_controller.h"
#include "platform/core/navigation/registry.h"

ZonesView::ZonesView()
    : PlaceholderPage(QStringLiteral("/zones"))
    , controller_(pos::Registry::find<ZonesController>()) {}
