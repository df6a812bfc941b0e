#pragma once

#include "app/core/widgets/placeholder_page.h"

class UnitsController;

class UnitsView : public PlaceholderPage {
public:
    UnitsView();

private:
    UnitsController* controller_;
};
