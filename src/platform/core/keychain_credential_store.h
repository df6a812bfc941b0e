#pragma once

#include "platform/core/credential_store.h"

namespace pos {

inline constexpr auto kKeychainService = "pos-client";

// The credential store over the platform keychain (Secret Service on Linux, Credential Manager on
// Windows). The keychain's plain-file fallback stays off: a secret is kept by the keychain or
// not at all.
class KeychainCredentialStore final : public CredentialStore {
public:
    explicit KeychainCredentialStore(QString service = QString::fromLatin1(kKeychainService));

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString secret) override;
    QCoro::Task<bool> remove(QString key) override;

private:
    QString service_;
};

} // namespace pos
