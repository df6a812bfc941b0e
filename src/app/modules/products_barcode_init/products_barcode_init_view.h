#pragma once

#include "app/core/widgets/placeholder_page.h"

class ProductsBarcodeInitController;

class ProductsBarcodeInitView : public PlaceholderPage {
public:
    ProductsBarcodeInitView();

private:
    ProductsBarcodeInitController* controller_;
};
