#include "app/modules/products/products_view.h"

#include "app/modules/products/products_controller.h"
#include "platform/core/navigation/registry.h"

ProductsView::ProductsView()
    : PlaceholderPage(QStringLiteral("/products"))
    , controller_(pos::Registry::find<ProductsController>()) {}
