#include "app/modules/products_barcode_init/products_barcode_init_controller.h"

ProductsBarcodeInitController::ProductsBarcodeInitController(QObject* parent)
    : QObject(parent) {}
