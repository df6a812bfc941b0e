#pragma once

#include "app/core/widgets/placeholder_page.h"

class HallTablesController;

class HallTablesView : public PlaceholderPage {
public:
    HallTablesView();

private:
    HallTablesController* controller_;
};
