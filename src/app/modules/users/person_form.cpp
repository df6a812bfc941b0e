/*
 * Holds a person's texts between the inputs and the save: the constructor fills them, profile()
 * packs them and store() sends the request.
 */
#include "app/modules/users/person_form.h"

#include <QPointer>

PersonForm::PersonForm(std::optional<ProfileModel> edited, QObject* parent)
    : QObject(parent)
    , saving(this)
    , edited_(std::move(edited)) {
    // A missing field starts as an empty string, and profile() later sends it as text, not as
    // absent.
    if (edited_) {
        fName = edited_->fName.value_or(QString());
        lName = edited_->lName.value_or(QString());
        email = edited_->email.value_or(QString());
        phone = edited_->phone.value_or(QString());
    }
}

ProfileModel PersonForm::profile(OptInt roleId) const {
    ProfileModel person;
    person.id = edited_ ? edited_->id : std::nullopt;
    person.fName = fName;
    person.lName = lName;
    person.phone = phone;
    person.email = email;
    if (isNew())
        person.password = password;
    person.employeeRoleId = roleId;
    return person;
}

QCoro::Task<> PersonForm::store(pos::SaveRequest::Send send) {
    // The form may be destroyed before the reply arrives.
    QPointer<PersonForm> self(this);
    const std::optional<ResponseModel> accepted = co_await saving.run(std::move(send));
    if (self && accepted)
        Q_EMIT saved();
}
