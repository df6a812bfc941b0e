/*
 * Registers the barcode screen's controller with the registrar, which is all this binding has to
 * provide.
 */
#include "app/modules/products_barcode_init/products_barcode_init_binding.h"

#include "app/modules/products_barcode_init/products_barcode_init_controller.h"

void ProductsBarcodeInitBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPutStarted<ProductsBarcodeInitController>();
}
