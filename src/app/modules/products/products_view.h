#pragma once

#include "app/core/widgets/placeholder_page.h"

class ProductsController;

class ProductsView : public PlaceholderPage {
public:
    ProductsView();

private:
    ProductsController* controller_;
};
