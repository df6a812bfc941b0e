#pragma once

#include "app/modules/login/login_controller.h"
#include "support/core/fake_backend.h"
#include "support/core/recording_dialogs.h"
#include "support/core/scoped_stores.h"

#include <QByteArray>
#include <QStringList>
#include <memory>

namespace signin_test {

inline const QString kRefused = QStringLiteral("تأكد من بيانات تسجيل الدخول ");
inline const QString kLoginPath = QStringLiteral("v1/auth/vendor/login");

// A fake back-end, empty stores and recorded dialogs, with "/login" and "/home" on a bare route
// table and "/login" open.
struct SignInWorld {
    SignInWorld();
    ~SignInWorld();

    LoginController& controller();
    void acceptToken(const QByteArray& token = "tok-1");
    void remember(const QString& email, const QString& password);
    QStringList routes() const;
    QStringList alertMessages() const;

    pos::test::FakeBackend backend;
    pos::test::ScopedKeyValueStore keyValues;
    pos::test::ScopedCredentialStore credentials;
    std::unique_ptr<pos::test::RecordingDialogs> dialogs;
};

} // namespace signin_test
