#pragma once

#include "app/core/widgets/placeholder_page.h"

class NewOrderController;

class NewOrderView : public PlaceholderPage {
public:
    NewOrderView();

private:
    NewOrderController* controller_;
};
