#pragma once

#include <QString>
#include <memory>
#include <optional>

class QSettings;

namespace pos {

// The small persistent store of the machine's user: the language ("lang") and the remembered
// e-mail ("email"). Nothing secret goes here.
class KeyValueStore {
public:
    static inline const QString lang = QStringLiteral("lang");
    static inline const QString email = QStringLiteral("email");

    // Over the per-user settings of the application, or over the INI file `path` when given.
    explicit KeyValueStore(const QString& path = {});
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    std::optional<QString> value(const QString& key) const;
    void setValue(const QString& key, const QString& value);
    void remove(const QString& key);

private:
    std::unique_ptr<QSettings> settings_;
};

// The process-wide store, created over the per-user settings at its first use.
KeyValueStore& keyValueStore();
// Replaces the process-wide store (tests point it at a temporary file); null restores the
// per-user one at the next use.
void replaceKeyValueStore(std::unique_ptr<KeyValueStore> store);

} // namespace pos
