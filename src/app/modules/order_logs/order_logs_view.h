#pragma once

#include "app/core/widgets/placeholder_page.h"

class OrderLogsController;

class OrderLogsView : public PlaceholderPage {
public:
    OrderLogsView();

private:
    OrderLogsController* controller_;
};
