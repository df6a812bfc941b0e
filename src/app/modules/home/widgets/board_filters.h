#pragma once

#include "app/core/widgets/menu_picker.h"

#include <functional>

class HomeController;

// The pickers of the board's filter strip. Each stores the choice in the board's controller,
// follows the controller's value in its label and then runs `reload`.

// The order-status picker.
pos::MenuPicker* orderTypeFilter(HomeController& home, std::function<void()> reload);
// The order-type picker.
pos::MenuPicker* statusFilter(HomeController& home, std::function<void()> reload);
pos::MenuPicker* waiterFilter(HomeController& home, std::function<void()> reload);
pos::MenuPicker* tableFilter(HomeController& home, std::function<void()> reload);

// Whether the waiter and table pickers belong on the strip: dine-in orders in restaurant mode.
bool boardShowsTableFilters(const HomeController& home);
