#pragma once

#include "app/core/widgets/placeholder_page.h"

class ProductDetailsController;

class ProductDetailsView : public PlaceholderPage {
public:
    ProductDetailsView();

private:
    ProductDetailsController* controller_;
};
