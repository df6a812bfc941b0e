#include "support/core/memory_credential_store.h"

#include <qcoro/qcorotask.h>

namespace pos::test {

QCoro::Task<std::optional<QString>> MemoryCredentialStore::read(QString key) {
    if (!available || !entries.contains(key))
        co_return std::nullopt;
    co_return entries.value(key);
}

QCoro::Task<bool> MemoryCredentialStore::write(QString key, QString secret) {
    if (!available)
        co_return false;
    entries.insert(key, secret);
    co_return true;
}

QCoro::Task<bool> MemoryCredentialStore::remove(QString key) {
    ++removals;
    if (!available)
        co_return false;
    entries.remove(key);
    co_return true;
}

} // namespace pos::test
