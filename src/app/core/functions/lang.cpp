#include "app/core/functions/lang.h"

#include "platform/core/key_value_store.h"

QString getLang(const QString& platformLocaleName) {
    auto& store = pos::keyValueStore();
    if (const auto stored = store.value(pos::KeyValueStore::lang))
        return *stored;
    const QString lang = platformLocaleName.contains(QLatin1String("en")) ? QStringLiteral("en")
                                                                          : QStringLiteral("ar");
    store.setValue(pos::KeyValueStore::lang, lang);
    return lang;
}
