#include "app/modules/pos_categories/pos_categories_view.h"

#include "app/modules/pos_categories/pos_categories_controller.h"
#include "platform/core/navigation/registry.h"

PosCategoriesView::PosCategoriesView()
    : PlaceholderPage(QStringLiteral("/pos-categories"))
    , controller_(pos::Registry::find<PosCategoriesController>()) {}
