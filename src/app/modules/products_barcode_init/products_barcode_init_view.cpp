#include "app/modules/products_barcode_init/products_barcode_init_view.h"

#include "app/modules/products_barcode_init/products_barcode_init_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

ProductsBarcodeInitView::ProductsBarcodeInitView()
    : PlaceholderPage(route::productsBarcodeInit)
    , controller_(pos::Registry::find<ProductsBarcodeInitController>()) {}
