#include "platform/core/credential_store.h"

#include "platform/core/keychain_credential_store.h"

namespace pos {
namespace {

std::unique_ptr<CredentialStore>& slot() {
    static std::unique_ptr<CredentialStore> store;
    return store;
}

} // namespace

CredentialStore& credentialStore() {
    if (!slot())
        slot() = std::make_unique<KeychainCredentialStore>();
    return *slot();
}

void replaceCredentialStore(std::unique_ptr<CredentialStore> store) {
    slot() = std::move(store);
}

} // namespace pos
