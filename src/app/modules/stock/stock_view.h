#pragma once

#include "app/core/widgets/placeholder_page.h"

class StockController;

class StockView : public PlaceholderPage {
public:
    StockView();

private:
    StockController* controller_;
};
