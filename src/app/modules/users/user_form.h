#pragma once

#include "app/core/functions/latest_load.h"
#include "app/modules/users/person_form.h"

#include <vector>

// The state of the employee dialog: the person's texts, the roles offered and the one chosen.
class UserForm : public PersonForm {
    Q_OBJECT
public:
    explicit UserForm(std::optional<ProfileModel> employee, QObject* parent = nullptr);

    pos::Observable<std::vector<RoleModel>> roles;
    // The first role for a new employee, the employee's own for an edited one; none when the
    // list is empty or does not hold it, until the user picks one.
    pos::Observable<std::optional<RoleModel>> chosenRole;
    // A save was asked for with no role chosen: the picker shows "مطلوب" until one is.
    pos::Observable<bool> roleMissing{false};

    // Loads the roles; the form shows once they are in. When they fail the indicator stays.
    QCoro::Task<> start();
    void chooseRole(const RoleModel& role);
    // Validates the form and the role, then sends the employee; nothing while a save runs.
    QCoro::Task<> save();

private:
    OptInt employeeRoleId_;
    pos::LatestLoad rolesLoad_;
};
