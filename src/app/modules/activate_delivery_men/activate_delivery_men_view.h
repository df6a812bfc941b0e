#pragma once

#include "app/core/widgets/placeholder_page.h"

class ActivateDeliveryMenController;

class ActivateDeliveryMenView : public PlaceholderPage {
public:
    ActivateDeliveryMenView();

private:
    ActivateDeliveryMenController* controller_;
};
