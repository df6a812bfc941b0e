#include "app/modules/call_center/call_center_view.h"

#include "app/modules/call_center/call_center_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

CallCenterView::CallCenterView()
    : PlaceholderPage(route::callCenter)
    , controller_(pos::Registry::find<CallCenterController>()) {}
