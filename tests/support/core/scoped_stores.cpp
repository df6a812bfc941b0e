#include "support/core/scoped_stores.h"

#include "platform/core/key_value_store.h"

namespace pos::test {

ScopedKeyValueStore::ScopedKeyValueStore() {
    replaceKeyValueStore(
        std::make_unique<KeyValueStore>(dir_.filePath(QStringLiteral("store.ini"))));
}

ScopedKeyValueStore::~ScopedKeyValueStore() {
    replaceKeyValueStore(nullptr);
}

} // namespace pos::test
