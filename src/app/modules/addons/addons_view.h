#pragma once

#include "app/core/widgets/placeholder_page.h"

class AddonsController;

class AddonsView : public PlaceholderPage {
public:
    AddonsView();

private:
    AddonsController* controller_;
};
