#pragma once

#include "app/core/widgets/placeholder_page.h"

class ZonesController;

class ZonesView : public PlaceholderPage {
public:
    ZonesView();

private:
    ZonesController* controller_;
};
