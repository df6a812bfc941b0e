#include "app/modules/products_barcode_init/products_barcode_init_view.h"

#include "app/modules/products_barcode_init/products_barcode_init_controller.h"
#include "platform/core/navigation/registry.h"

ProductsBarcodeInitView::ProductsBarcodeInitView()
    : PlaceholderPage(QStringLiteral("/products-barcode-init"))
    , controller_(pos::Registry::find<ProductsBarcodeInitController>()) {}
