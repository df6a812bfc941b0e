#pragma once

#include "app/core/widgets/placeholder_page.h"

class CallCenterController;

class CallCenterView : public PlaceholderPage {
public:
    CallCenterView();

private:
    CallCenterController* controller_;
};
