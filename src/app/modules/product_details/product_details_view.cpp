#include "app/modules/product_details/product_details_view.h"

#include "app/modules/product_details/product_details_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

ProductDetailsView::ProductDetailsView()
    : PlaceholderPage(route::productDetails)
    , controller_(pos::Registry::find<ProductDetailsController>()) {}
