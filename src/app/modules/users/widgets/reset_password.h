#pragma once

#include "app/core/widgets/form_dialog.h"
#include "app/modules/users/password_change.h"

// The new-password dialog of one person: the password twice, both masked. `send` carries the id
// and the new password to whichever request changes it.
class ResetPassword : public pos::FormDialog {
    Q_OBJECT
public:
    ResetPassword(qint64 id, PasswordChange::Send send, QWidget* parent = nullptr);

private:
    ResetPassword(PasswordChange* change, QWidget* parent);
};

void showResetPassword(qint64 id, PasswordChange::Send send);
