#pragma once

#include "app/core/widgets/placeholder_page.h"

class CreateInventoryTransactionController;

class CreateInventoryTransactionView : public PlaceholderPage {
public:
    CreateInventoryTransactionView();

private:
    CreateInventoryTransactionController* controller_;
};
