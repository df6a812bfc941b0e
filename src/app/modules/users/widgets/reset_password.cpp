/*
 * Builds the new-password dialog around a PasswordChange: two masked inputs write into its texts,
 * the save button launches its save(), and its changed signal closes the dialog.
 */
#include "app/modules/users/widgets/reset_password.h"

#include "app/core/widgets/default_alert.h"
#include "app/core/widgets/form_text_field.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay.h"

namespace {

constexpr int kWidth = 250;

} // namespace

ResetPassword::ResetPassword(qint64 id, PasswordChange::Send send, QWidget* parent)
    : ResetPassword(new PasswordChange(id, std::move(send)), parent) {}

// Runs after the other constructor has created the object, because the base class takes pointers
// into it before this body starts.
ResetPassword::ResetPassword(PasswordChange* change, QWidget* parent)
    : FormDialog({.saving = &change->saving,
                  .formKey = &change->formKey,
                  .onSave = [change] { pos::launch(change->save(), "new password"); },
                  .width = kWidth},
                 parent) {
    // The dialog takes ownership here, which keeps the strings alive for the inputs that refer to
    // them.
    change->setParent(this);
    // Makes an input whose callback writes into the caller's string by reference.
    const auto masked = [](const QString& caption, QString& text) {
        return new pos::formTextField({.label = caption,
                                       .action = [&text](const QString& typed) { text = typed; },
                                       .obsecure = true});
    };
    addRow(masked(QStringLiteral("كلمة المرور الجديدة"), change->password));
    addRow(masked(QStringLiteral("تأكيد كلمة المرور الجديدة"), change->confirmation));
    connect(change, &PasswordChange::changed, this,
            [this] { pos::Overlay::closeContaining(this); });
}

void showResetPassword(qint64 id, PasswordChange::Send send) {
    showDefaultAlert(new ResetPassword(id, std::move(send)));
}
