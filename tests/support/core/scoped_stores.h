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

private:
    QTemporaryDir dir_;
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
