#pragma once

#include "app/core/widgets/placeholder_page.h"

class DeliveryManOrdersController;

class DeliveryManOrdersView : public PlaceholderPage {
public:
    DeliveryManOrdersView();

private:
    DeliveryManOrdersController* controller_;
};
