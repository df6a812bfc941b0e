#pragma once

#include "app/core/widgets/placeholder_page.h"

class OrderDetailsController;

class OrderDetailsView : public PlaceholderPage {
public:
    OrderDetailsView();

private:
    OrderDetailsController* controller_;
};
