#pragma once

#include "app/core/widgets/placeholder_page.h"

class LoginController;

class LoginView : public PlaceholderPage {
public:
    LoginView();

private:
    LoginController* controller_;
};
