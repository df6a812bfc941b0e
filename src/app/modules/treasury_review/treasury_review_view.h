#pragma once

#include "app/core/widgets/placeholder_page.h"

class TreasuryReviewController;

class TreasuryReviewView : public PlaceholderPage {
public:
    TreasuryReviewView();

private:
    TreasuryReviewController* controller_;
};
