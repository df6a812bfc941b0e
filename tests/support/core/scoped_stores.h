#pragma once

#include "platform/core/installation_settings.h"

#include <QTemporaryDir>

namespace pos::test {

// Points the process-wide key-value store at a fresh temporary file for the scope's lifetime.
class ScopedKeyValueStore {
public:
    ScopedKeyValueStore();
    ~ScopedKeyValueStore();
    ScopedKeyValueStore(const ScopedKeyValueStore&) = delete;
    ScopedKeyValueStore& operator=(const ScopedKeyValueStore&) = delete;

    // The file behind the store, to read what it really holds.
    QString path() const { return dir_.filePath(QStringLiteral("store.ini")); }

private:
    QTemporaryDir dir_;
};

class MemoryCredentialStore;

// Installs a fresh in-memory credential store for the scope's lifetime; an empty one follows it.
class ScopedCredentialStore {
public:
    ScopedCredentialStore();
    ~ScopedCredentialStore();
    ScopedCredentialStore(const ScopedCredentialStore&) = delete;
    ScopedCredentialStore& operator=(const ScopedCredentialStore&) = delete;

    MemoryCredentialStore& store() { return *store_; }

private:
    MemoryCredentialStore* store_;
};

// Restores the process-wide installation settings when the scope ends.
class ScopedInstallationSettings {
public:
    ScopedInstallationSettings()
        : saved_(installationSettings()) {}
    ~ScopedInstallationSettings() { setInstallationSettings(saved_); }
    ScopedInstallationSettings(const ScopedInstallationSettings&) = delete;
    ScopedInstallationSettings& operator=(const ScopedInstallationSettings&) = delete;

private:
    InstallationSettings saved_;
};

} // namespace pos::test
