#pragma once

#include "app/core/widgets/placeholder_page.h"

class ScheduledOrdersController;

class ScheduledOrdersView : public PlaceholderPage {
public:
    ScheduledOrdersView();

private:
    ScheduledOrdersController* controller_;
};
