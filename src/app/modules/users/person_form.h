#pragma once

#include "app/core/functions/save_request.h"
#include "app/models/employee/profile_model.h"
#include "platform/core/input_handles.h"
#include "platform/core/observable.h"

#include <QObject>
#include <optional>
#include <qcoro/qcorotask.h>

// What the staff dialogs hold for a person (an employee, a delivery man): the texts as typed, for
// a new person or one being edited, and the one save they send. The dialog writes each input's
// text here at every change.
class PersonForm : public QObject {
    Q_OBJECT
public:
    // `edited`: the person being changed, whose texts the inputs start with; none for a new one.
    explicit PersonForm(std::optional<ProfileModel> edited, QObject* parent = nullptr);

    QString fName;
    QString lName;
    QString password;
    QString email;
    QString phone;
    pos::FormKey formKey;
    // The dialog shows its progress indicator while set.
    pos::Observable<bool> isLoading{true};
    pos::SaveRequest saving;

    // A new person is given a password; an edited one keeps theirs.
    bool isNew() const { return !edited_; }

Q_SIGNALS:
    // The back-end took the save: the dialog closes and its callback runs.
    void saved();

protected:
    // What a save sends: the edited person's id (none for a new one), the texts as typed, the
    // password for a new person only, and the role.
    ProfileModel profile(OptInt roleId) const;
    // Sends the store request `send` makes and announces an accepted one.
    QCoro::Task<> store(pos::SaveRequest::Send send);

private:
    std::optional<ProfileModel> edited_;
};
