#pragma once

#include "app/core/widgets/menu_picker.h"

class HomeController;

// The pickers of the board's filter strip. Each hands the choice to the board's controller, which
// stores it and reloads, and follows the controller's value in its label.

// The order-status picker.
pos::MenuPicker* orderTypeFilter(HomeController& home);
// The order-type picker.
pos::MenuPicker* statusFilter(HomeController& home);
pos::MenuPicker* waiterFilter(HomeController& home);
pos::MenuPicker* tableFilter(HomeController& home);

// Whether the waiter and table pickers belong on the strip: dine-in orders in restaurant mode.
bool boardShowsTableFilters(const HomeController& home);
