#include "app/modules/products/products_view.h"

#include "app/modules/products/products_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

ProductsView::ProductsView()
    : PlaceholderPage(route::products)
    , controller_(pos::Registry::find<ProductsController>()) {}
