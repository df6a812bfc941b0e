#pragma once

#include "app/core/widgets/placeholder_page.h"

class ProductInvTransactionsController;

class ProductInvTransactionsView : public PlaceholderPage {
public:
    ProductInvTransactionsView();

private:
    ProductInvTransactionsController* controller_;
};
