#pragma once

#include "app/models/menue/meal_model.h"
#include "app/models/menue/selected_meal_model.h"

#include <QStringList>
#include <vector>

// The answers come from the signed-in state as it is at the moment of the call. Those that need
// it throw pos::NotRegistered while nobody is signed in.

// Whether the signed-in user holds any of `keys` (permission::admin and the others of
// permission_keys.h). The owner holds every key; an employee holds the keys its role's modules text
// contains; nobody holds any key before the profile has been read.
bool checkPermission(const QStringList& keys);

// Restaurant mode, as the vendor's configuration says. Without a signed-in state or a
// configuration the system behaves as a restaurant; this is the one rule that needs no state.
bool isResetaurant();

// Market mode and the user is neither a supervisor nor a call-centre employee.
bool isMarketCashier();

// Whether adding `meal` to `cart` must be refused: the lines of that product already ask for more
// than its available quantity and the vendor's stock is kept automatically.
bool isNotAvailableStock(const MealModel& meal, const std::vector<SelectedMealModel>& cart);
