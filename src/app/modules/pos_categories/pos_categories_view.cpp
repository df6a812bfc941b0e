#include "app/modules/pos_categories/pos_categories_view.h"

#include "app/modules/pos_categories/pos_categories_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

PosCategoriesView::PosCategoriesView()
    : PlaceholderPage(route::posCategories)
    , controller_(pos::Registry::find<PosCategoriesController>()) {}
