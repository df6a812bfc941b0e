#pragma once

#include "app/core/functions/save_request.h"
#include "platform/core/input_handles.h"

#include <QObject>
#include <functional>
#include <qcoro/qcorotask.h>

// The state of the new-password dialog of one person, and its save. The request behind it is the
// caller's: an employee's and a delivery man's go to different places.
class PasswordChange : public QObject {
    Q_OBJECT
public:
    using Send = std::function<QCoro::Task<ResponseModel>(qint64 id, QString password)>;

    PasswordChange(qint64 id, Send send, QObject* parent = nullptr);

    QString password;
    QString confirmation;
    pos::FormKey formKey;
    pos::SaveRequest saving;

    // Both inputs are required and must match ("يجب ان يكون الباسورد وتأكيد الباسورد نفس
    // الشيء!" otherwise); then the new password is sent. An accepted one shows the reply's
    // message in the success alert and changed() closes the dialog.
    QCoro::Task<> save();

Q_SIGNALS:
    void changed();

private:
    qint64 id_;
    Send send_;
};
