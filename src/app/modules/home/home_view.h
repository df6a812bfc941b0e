#pragma once

#include "app/core/widgets/placeholder_page.h"

class HomeController;

class HomeView : public PlaceholderPage {
public:
    HomeView();

private:
    HomeController* controller_;
};
