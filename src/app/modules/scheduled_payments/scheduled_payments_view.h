#pragma once

#include "app/core/widgets/placeholder_page.h"

class ScheduledPaymentsController;

class ScheduledPaymentsView : public PlaceholderPage {
public:
    ScheduledPaymentsView();

private:
    ScheduledPaymentsController* controller_;
};
