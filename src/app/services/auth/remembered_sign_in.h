#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

// The remembered sign-in: the e-mail in the key-value store, the password in the credential
// store and nowhere else. Where the credential store is unavailable nothing is remembered.
struct RememberedSignIn {
    QString email;
    QString password;
};

// Both halves, or none when either is missing.
QCoro::Task<std::optional<RememberedSignIn>> readSignInInfo();
QCoro::Task<> rememberSignInInfo(QString email, QString password);
QCoro::Task<> forgetSignInInfo();
