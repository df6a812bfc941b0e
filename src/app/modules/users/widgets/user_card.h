#pragma once

#include "app/core/widgets/card_grid.h"
#include "app/models/employee/profile_model.h"

#include <functional>

// An employee of the staff grid: name, phone and e-mail, the active switch, and the menu with
// "تعديل" and "تغيير الباسورد". `reload` runs after the employee was saved.
class UserCard : public pos::InfoCard {
    Q_OBJECT
public:
    UserCard(const ProfileModel& employee, std::function<void()> reload, QWidget* parent = nullptr);
};
