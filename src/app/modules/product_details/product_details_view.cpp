#include "app/modules/product_details/product_details_view.h"

#include "app/modules/product_details/product_details_controller.h"
#include "platform/core/navigation/registry.h"

ProductDetailsView::ProductDetailsView()
    : PlaceholderPage(QStringLiteral("/product-details"))
    , controller_(pos::Registry::find<ProductDetailsController>()) {}
