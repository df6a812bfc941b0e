#pragma once

#include "platform/core/credential_store.h"

#include <QHash>

namespace pos::test {

// A credential store held in memory. Turning `available` off behaves like a machine without a
// keychain: reads find nothing, writes and removals report false and change nothing.
class MemoryCredentialStore final : public CredentialStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString secret) override;
    QCoro::Task<bool> remove(QString key) override;

    bool available = true;
    QHash<QString, QString> entries;
    // Every removal asked, found or not: asking a real keychain starts its session bus.
    int removals = 0;
};

} // namespace pos::test
