#pragma once

#include "app/core/widgets/form_dialog.h"
#include "app/models/employee/profile_model.h"

#include <functional>
#include <optional>

class UserForm;

// The employee dialog: a new employee, or the one handed in. It loads the roles first; after an
// accepted save it closes and runs `onSaved`.
class CreateUser : public pos::FormDialog {
    Q_OBJECT
public:
    CreateUser(std::optional<ProfileModel> employee, std::function<void()> onSaved,
               QWidget* parent = nullptr);

    UserForm& state() const { return *form_; }

private:
    CreateUser(UserForm* form, std::function<void()> onSaved, QWidget* parent);
    QWidget* rolePicker();
    void showRoles();

    UserForm* form_;
    QWidget* roleBox_ = nullptr;
};

void showCreateUser(std::optional<ProfileModel> employee, std::function<void()> onSaved);
