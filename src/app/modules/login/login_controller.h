#pragma once

#include "platform/core/input_handles.h"
#include "platform/core/observable.h"

#include <QObject>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

// The sign-in screen's state and its request.
class LoginController : public QObject {
    Q_OBJECT
public:
    explicit LoginController(QObject* parent = nullptr);

    pos::FormKey formKey;
    // The password shows as dots while true.
    pos::Observable<bool> obscure{true};
    pos::Observable<bool> rememberMe{false};
    std::optional<QString> email;
    std::optional<QString> password;
    // The token of the last request; none when it was refused.
    std::optional<QString> token;
    // True while a sign-in request runs; a second press meanwhile does nothing.
    pos::Observable<bool> signingIn{false};

    // The sign-in button: validates the form, asks for a token, and on success installs the
    // signed-in client and opens the board above this screen.
    QCoro::Task<> login();
    // Remembers the e-mail and password: the password in the credential store only.
    QCoro::Task<> saveSignInInfo();
};
