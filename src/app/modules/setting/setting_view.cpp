#include "app/modules/setting/setting_view.h"

#include "app/modules/setting/setting_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

SettingView::SettingView()
    : PlaceholderPage(route::setting)
    , controller_(pos::Registry::find<SettingController>()) {}
