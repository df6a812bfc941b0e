#pragma once

#include "app/core/widgets/placeholder_page.h"

class KitchenController;

class KitchenView : public PlaceholderPage {
public:
    KitchenView();

private:
    KitchenController* controller_;
};
