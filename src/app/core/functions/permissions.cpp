#include "app/core/functions/permissions.h"

#include "app/core/constants/permission_keys.h"
#include "app/services/session/signed_in_state.h"

bool checkPermission(const QStringList& keys) {
    return SignedInState::current().holdsAny(keys);
}

bool isResetaurant() {
    const SignedInState* state = SignedInState::tryCurrent();
    return state == nullptr || state->isRestaurant();
}

bool isMarketCashier() {
    if (isResetaurant())
        return false;
    return !checkPermission({permission::supervisor, permission::callcenter});
}

bool isNotAvailableStock(const MealModel& meal, const std::vector<SelectedMealModel>& cart) {
    const SignedInState& state = SignedInState::current();
    double inCart = 0;
    for (const SelectedMealModel& line : cart) {
        if (line.meal.id == meal.id)
            inCart += line.quantity.toDouble();
    }
    if (meal.availableQty.toDouble() >= inCart)
        return false;
    return state.config && state.config->isStockAutomatic;
}
