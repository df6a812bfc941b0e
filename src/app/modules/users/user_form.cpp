/*
 * Adds the role to the person's form: start() loads the roles and preselects one, chooseRole()
 * takes the user's pick, and save() checks both before handing the request to store().
 */
#include "app/modules/users/user_form.h"

#include "app/data/online/users_remote_datasource.h"

#include <algorithm>

UserForm::UserForm(std::optional<ProfileModel> employee, QObject* parent)
    : PersonForm(employee, parent)
    , employeeRoleId_(employee ? employee->employeeRoleId : std::nullopt)
    , rolesLoad_({.failureMessage = QStringLiteral("تعذر تحميل الصلاحيات"),
                  .isLoading = &isLoading,
                  .onFailure = pos::FailedLoad::keepsLoading},
                 this) {}

QCoro::Task<> UserForm::start() {
    auto show = [this](std::vector<RoleModel> list) {
        if (isNew()) {
            if (!list.empty())
                chosenRole.set(list.front());
        } else {
            // An employee with role 3 gets it preselected from roles 1 and 3, but nothing from
            // roles 1 and 2.
            const auto own = std::find_if(list.begin(), list.end(), [this](const RoleModel& role) {
                return employeeRoleId_ && role.id == *employeeRoleId_;
            });
            if (own != list.end())
                chosenRole.set(*own);
        }
        // Set after chosenRole, because the picker is rebuilt on this change and reads the choice
        // then. Moving the list any earlier would also empty it under the search.
        roles.set(std::move(list));
    };
    co_await rolesLoad_.run(UsersRemoteDatasource().getRoles(), show);
}

void UserForm::chooseRole(const RoleModel& role) {
    chosenRole.set(role);
    roleMissing.set(false);
}

QCoro::Task<> UserForm::save() {
    if (saving.isSaving())
        co_return;
    // Every message shows at once: the inputs' and the role's.
    const bool inputsPass = formKey.validate();
    roleMissing.set(!chosenRole().has_value());
    if (!inputsPass || roleMissing())
        co_return;
    // The profile is captured by value, so later typing does not alter the request.
    auto send = [employee = profile(chosenRole()->id)] {
        return UsersRemoteDatasource().storeUser(employee);
    };
    co_await store(send);
}
