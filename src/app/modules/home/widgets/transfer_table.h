#pragma once

#include "app/modules/home/widgets/table_choices.h"

// Moves the open order of an occupied table to a free one.
class transferTable : public TableChoices {
    Q_OBJECT
public:
    explicit transferTable(HomeController& homeController, QWidget* parent = nullptr);
};

// The dialog "نقل الطاولات" over the board's tables.
void showTransferTable(HomeController& home);
