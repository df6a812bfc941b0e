#include "app/services/auth/remembered_sign_in.h"

#include "platform/core/credential_store.h"
#include "platform/core/key_value_store.h"

namespace {

QString passwordEntry() {
    return QString::fromLatin1(pos::kPasswordEntry);
}

} // namespace

QCoro::Task<std::optional<RememberedSignIn>> readSignInInfo() {
    // Without an e-mail there is nothing to complete: the keychain is not even asked.
    std::optional<QString> email = pos::keyValueStore().value(pos::KeyValueStore::email);
    if (!email)
        co_return std::nullopt;
    std::optional<QString> password = co_await pos::credentialStore().read(passwordEntry());
    if (!password)
        co_return std::nullopt;
    co_return RememberedSignIn{*email, *password};
}

QCoro::Task<> rememberSignInInfo(QString email, QString password) {
    // An e-mail without its password would only make the next start try a pair it cannot
    // complete, so it is kept only once the password is safely stored.
    const bool stored = co_await pos::credentialStore().write(passwordEntry(), password);
    if (stored)
        pos::keyValueStore().setValue(pos::KeyValueStore::email, email);
    else
        pos::keyValueStore().remove(pos::KeyValueStore::email);
}

QCoro::Task<> forgetSignInInfo() {
    // The e-mail is kept only beside a stored password, so without it there is nothing to
    // delete, and asking the keychain would only start its session bus for nothing.
    if (!pos::keyValueStore().value(pos::KeyValueStore::email))
        co_return;
    pos::keyValueStore().remove(pos::KeyValueStore::email);
    co_await pos::credentialStore().remove(passwordEntry());
}
