/*
 * Builds the employee dialog on top of a UserForm: the shared person inputs, then a role picker.
 * The dialog's save button launches the form's save(), and the form's saved signal closes the
 * dialog and runs the callback. The picker follows the form's roles and roleMissing, so the role
 * load only has to update the form.
 */
#include "app/modules/users/widgets/create_user.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/default_alert.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/label.h"
#include "app/modules/users/user_form.h"
#include "app/modules/users/widgets/person_fields.h"
#include "platform/core/task_launcher.h"

#include <QVBoxLayout>

// Creates the form first and delegates, because the base class needs pointers into it before the
// constructor body runs.
CreateUser::CreateUser(std::optional<ProfileModel> employee, std::function<void()> onSaved,
                       QWidget* parent)
    : CreateUser(new UserForm(std::move(employee)), std::move(onSaved), parent) {}

CreateUser::CreateUser(UserForm* form, std::function<void()> onSaved, QWidget* parent)
    : FormDialog({.title = QStringLiteral("انشاء موظف"),
                  .isLoading = &form->isLoading,
                  .saving = &form->saving,
                  .formKey = &form->formKey,
                  .onSave = [form] { pos::launch(form->save(), "employee"); }},
                 parent)
    , form_(form) {
    // The form was created without a parent; from here on the dialog owns it and deletes it.
    form_->setParent(this);
    addPersonFields(*this, *form_);
    addRow(rolePicker());
    connect(form_, &PersonForm::saved, this,
            [this, onSaved = std::move(onSaved)] { closeThen(onSaved); });
    // Launched last, so the picker and the saved handler are in place before the load can report
    // anything.
    pos::launch(form_->start(), "roles");
}

// The drop-down is built anew when the roles come; "مطلوب" shows under it after a save without
// a role.
QWidget* CreateUser::rolePicker() {
    auto* picker = new QWidget;
    auto* column = new QVBoxLayout(picker);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    roleBox_ = new QWidget;
    auto* box = new QVBoxLayout(roleBox_);
    box->setContentsMargins(0, 0, 0, 0);
    column->addWidget(roleBox_);
    auto* missing = new pos::labelStyle(QStringLiteral("مطلوب"), pos::styles{}.smallRed);
    missing->setObjectName(QStringLiteral("roleMissing"));
    column->addWidget(missing);

    // The label exists from the start and is merely shown or hidden. It sits outside roleBox_, so
    // rebuilding the drop-down leaves it alone.
    pos::follow(form_->roleMissing, missing, [missing](bool shown) { missing->setVisible(shown); });
    pos::follow(form_->roles, roleBox_, [this] { showRoles(); });
    return picker;
}

void CreateUser::showRoles() {
    // On the first run there is no drop-down and deleting null does nothing. Later runs remove the
    // old one, so the box holds one at a time.
    delete roleBox_->findChild<pos::DropDownButtonBase*>();
    std::vector<pos::DropDownItem<qint64>> items;
    for (const RoleModel& role : form_->roles())
        items.push_back({role.id, role.name});
    const std::optional<RoleModel>& chosen = form_->chosenRole();
    UserForm* form = form_;
    auto* dropDown = new pos::DropDownButtonWidget<qint64>(
        {.value = chosen ? std::optional<qint64>(chosen->id) : std::nullopt,
         .items = std::move(items),
         .onChanged =
             [form](const qint64& id) {
                 // The item carries just the id, so the full role is looked up in the form's
                 // current list. With roles 1 and 2, picking 2 passes the second role to
                 // chooseRole().
                 for (const RoleModel& role : form->roles())
                     if (role.id == id)
                         form->chooseRole(role);
             },
         .caption = QStringLiteral("الصلاحية")});
    roleBox_->layout()->addWidget(dropDown);
}

void showCreateUser(std::optional<ProfileModel> employee, std::function<void()> onSaved) {
    showDefaultAlert(new CreateUser(std::move(employee), std::move(onSaved)));
}
