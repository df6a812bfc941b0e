#pragma once

#include "app/core/widgets/placeholder_page.h"

class SalesReturnController;

class SalesReturnView : public PlaceholderPage {
public:
    SalesReturnView();

private:
    SalesReturnController* controller_;
};
