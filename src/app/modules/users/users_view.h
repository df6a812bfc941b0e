#pragma once

#include "app/core/widgets/placeholder_page.h"

class UsersController;

class UsersView : public PlaceholderPage {
public:
    UsersView();

private:
    UsersController* controller_;
};
