#include "app/core/functions/permissions.h"

#include "app/modules/home/home_controller.h"
#include "platform/core/navigation/registry.h"

namespace {

constexpr int vendorOwner = 1;

} // namespace

bool checkPermission(const QStringList& keys) {
    const HomeController& home = *pos::Registry::find<HomeController>();
    if (home.userType() == vendorOwner)
        return true;
    const auto& employee = home.employeeProfile();
    if (!employee || !employee->role || !employee->role->modules)
        return false;
    const QString& modules = *employee->role->modules;
    for (const QString& key : keys) {
        if (modules.contains(key))
            return true;
    }
    return false;
}

bool isResetaurant() {
    const HomeController* home = pos::Registry::tryFind<HomeController>();
    if (home == nullptr || !home->config)
        return true;
    return home->config->isRestaurant;
}

bool isMarketCashier() {
    if (isResetaurant())
        return false;
    return !checkPermission({QStringLiteral("supervisor"), QStringLiteral("callcenter")});
}

bool isNotAvailableStock(const MealModel& meal, const std::vector<SelectedMealModel>& cart) {
    const HomeController& home = *pos::Registry::find<HomeController>();
    double inCart = 0;
    for (const SelectedMealModel& line : cart) {
        if (line.meal.id == meal.id)
            inCart += line.quantity.toDouble();
    }
    if (meal.availableQty.toDouble() >= inCart)
        return false;
    return home.config && home.config->isStockAutomatic;
}
