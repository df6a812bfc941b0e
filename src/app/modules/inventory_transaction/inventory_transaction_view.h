#pragma once

#include "app/core/widgets/placeholder_page.h"

class InventoryTransactionController;

class InventoryTransactionView : public PlaceholderPage {
public:
    InventoryTransactionView();

private:
    InventoryTransactionController* controller_;
};
