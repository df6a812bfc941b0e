#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorofwd.h>

namespace pos {

// The entry under which the remembered sign-in's password is filed.
inline constexpr auto kPasswordEntry = "password";

// The operating system's protected per-user storage for secrets. Every operation completes;
// when the storage is unavailable a read finds nothing and a write or removal reports false,
// and nothing is ever kept anywhere else instead.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<bool> write(QString key, QString secret) = 0;
    // Removing an entry that does not exist succeeds.
    virtual QCoro::Task<bool> remove(QString key) = 0;
};

// The process-wide store: the platform keychain unless another one was installed.
CredentialStore& credentialStore();
// Installs the store to use from now on (tests put an in-memory one here); null goes back to the
// keychain at the next use.
void replaceCredentialStore(std::unique_ptr<CredentialStore> store);

} // namespace pos
