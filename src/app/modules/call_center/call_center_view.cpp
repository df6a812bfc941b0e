#include "app/modules/call_center/call_center_view.h"

#include "app/modules/call_center/call_center_controller.h"
#include "platform/core/navigation/registry.h"

CallCenterView::CallCenterView()
    : PlaceholderPage(QStringLiteral("/call-center"))
    , controller_(pos::Registry::find<CallCenterController>()) {}
