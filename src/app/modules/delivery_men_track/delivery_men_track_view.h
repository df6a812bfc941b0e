#pragma once

#include "app/core/widgets/placeholder_page.h"

class DeliveryMenTrackController;

class DeliveryMenTrackView : public PlaceholderPage {
public:
    DeliveryMenTrackView();

private:
    DeliveryMenTrackController* controller_;
};
