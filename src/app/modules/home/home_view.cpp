#include "app/modules/home/home_view.h"

#include "app/modules/home/home_controller.h"
#include "platform/core/navigation/registry.h"

HomeView::HomeView()
    : PlaceholderPage(QStringLiteral("/home"))
    , controller_(pos::Registry::find<HomeController>()) {}
