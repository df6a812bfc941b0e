#include "support/core/scoped_stores.h"

#include "platform/core/credential_store.h"
#include "platform/core/key_value_store.h"
#include "support/core/memory_credential_store.h"

namespace pos::test {

ScopedKeyValueStore::ScopedKeyValueStore() {
    replaceKeyValueStore(std::make_unique<KeyValueStore>(path()));
}

ScopedKeyValueStore::~ScopedKeyValueStore() {
    replaceKeyValueStore(nullptr);
}

ScopedCredentialStore::ScopedCredentialStore() {
    auto store = std::make_unique<MemoryCredentialStore>();
    store_ = store.get();
    replaceCredentialStore(std::move(store));
}

ScopedCredentialStore::~ScopedCredentialStore() {
    replaceCredentialStore(std::make_unique<MemoryCredentialStore>());
}

} // namespace pos::test
