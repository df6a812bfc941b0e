#include "platform/core/key_value_store.h"

#include <QSettings>

namespace pos {
namespace {

std::unique_ptr<KeyValueStore>& slot() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

} // namespace

KeyValueStore::KeyValueStore(const QString& path)
    : settings_(path.isEmpty() ? std::make_unique<QSettings>()
                               : std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

KeyValueStore::~KeyValueStore() = default;

std::optional<QString> KeyValueStore::value(const QString& key) const {
    const QVariant stored = settings_->value(key);
    if (!stored.isValid())
        return std::nullopt;
    return stored.toString();
}

void KeyValueStore::setValue(const QString& key, const QString& value) {
    settings_->setValue(key, value);
    settings_->sync();
}

void KeyValueStore::remove(const QString& key) {
    settings_->remove(key);
    settings_->sync();
}

KeyValueStore& keyValueStore() {
    if (!slot())
        slot() = std::make_unique<KeyValueStore>();
    return *slot();
}

void replaceKeyValueStore(std::unique_ptr<KeyValueStore> store) {
    slot() = std::move(store);
}

} // namespace pos
