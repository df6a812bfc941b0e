#pragma once

#include "app/core/widgets/placeholder_page.h"

class DeliveryMenController;

class DeliveryMenView : public PlaceholderPage {
public:
    DeliveryMenView();

private:
    DeliveryMenController* controller_;
};
