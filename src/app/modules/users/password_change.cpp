/*
 * Checks the two passwords, sends the new one through the caller's function and announces an
 * accepted reply.
 */
#include "app/modules/users/password_change.h"

#include "app/core/functions/dialogs.h"

#include <QPointer>

PasswordChange::PasswordChange(qint64 id, Send send, QObject* parent)
    : QObject(parent)
    , saving(this)
    , id_(id)
    , send_(std::move(send)) {}

QCoro::Task<> PasswordChange::save() {
    if (saving.isSaving() || !formKey.validate())
        co_return;
    if (password != confirmation) {
        renderError(QStringLiteral("يجب ان يكون الباسورد وتأكيد الباسورد نفس الشيء!"));
        co_return;
    }
    // The dialog may be closed during the wait, taking this object with it.
    QPointer<PasswordChange> self(this);
    auto request = [send = send_, id = id_, password = password] { return send(id, password); };
    const std::optional<ResponseModel> accepted = co_await saving.run(request);
    if (!self || !accepted)
        co_return;
    // A listener may close the dialog here, so the message comes from the local reply.
    Q_EMIT changed();
    renderSuccess(accepted->message);
}
