#pragma once

#include "app/core/widgets/placeholder_page.h"

class PosCategoriesController;

class PosCategoriesView : public PlaceholderPage {
public:
    PosCategoriesView();

private:
    PosCategoriesController* controller_;
};
