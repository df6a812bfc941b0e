#pragma once

#include "app/core/widgets/placeholder_page.h"

class SettingController;

class SettingView : public PlaceholderPage {
public:
    SettingView();

private:
    SettingController* controller_;
};
