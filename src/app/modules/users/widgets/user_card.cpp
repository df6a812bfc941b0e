#include "app/modules/users/widgets/user_card.h"

#include "app/core/widgets/switch_button.h"
#include "app/data/online/users_remote_datasource.h"
#include "app/modules/users/user_status.h"
#include "app/modules/users/widgets/create_user.h"
#include "app/modules/users/widgets/reset_password.h"

#include <qcoro/qcorotask.h>

namespace {

pos::InfoCardOptions cardOf(const ProfileModel& employee, std::function<void()> reload) {
    const qint64 id = employee.id.value_or(0);
    auto* active = new pos::SwitchButton(
        {.value = employee.status == 1, .onChanged = [id](bool) { changeUserStatus(id); }});
    return {.icon = QStringLiteral("person"),
            .lines = {{.text = employee.name()},
                      {.text = employee.phone.value_or(QString())},
                      {.text = employee.email.value_or(QString())}},
            .toggle = active,
            .actions = {
                {QStringLiteral("تعديل"), [employee, reload] { showCreateUser(employee, reload); }},
                {QStringLiteral("تغيير الباسورد"), [id] {
                     showResetPassword(id, [](qint64 who, QString password) {
                         return UsersRemoteDatasource().resetPassword(who, password);
                     });
                 }}}};
}

} // namespace

UserCard::UserCard(const ProfileModel& employee, std::function<void()> reload, QWidget* parent)
    : InfoCard(cardOf(employee, std::move(reload)), parent) {}
