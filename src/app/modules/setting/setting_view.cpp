#include "app/modules/setting/setting_view.h"

#include "app/modules/setting/setting_controller.h"
#include "platform/core/navigation/registry.h"

SettingView::SettingView()
    : PlaceholderPage(QStringLiteral("/setting"))
    , controller_(pos::Registry::find<SettingController>()) {}
