#pragma once

#include "app/core/widgets/placeholder_page.h"

class CanceledOrdersController;

class CanceledOrdersView : public PlaceholderPage {
public:
    CanceledOrdersView();

private:
    CanceledOrdersController* controller_;
};
