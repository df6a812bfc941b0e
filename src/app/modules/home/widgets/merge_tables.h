#pragma once

#include "app/modules/home/widgets/table_choices.h"

// Joins the orders of two occupied tables.
class mergeTables : public TableChoices {
    Q_OBJECT
public:
    explicit mergeTables(HomeController& homeController, QWidget* parent = nullptr);
};

// The dialog "دمج طاولتان" over the board's occupied tables.
void showMergeTables(HomeController& home);
