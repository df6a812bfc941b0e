#pragma once

#include "app/models/order/order_model.h"
#include "support/core/scoped_stores.h"

#include <QByteArray>
#include <QSize>
#include <nlohmann/json_fwd.hpp>

namespace pos::test {

// A board order as the order list returns it: code 5012, two lines, a customer, 150.0 to pay,
// placed at `createdAt`. `patch` (raw JSON text of an object) is merged over it, a null removing
// a key.
nlohmann::json boardOrderJson(const char* createdAt = "2024-03-07T11:30:00",
                              const char* patch = "{}");
OrderModel boardOrder(const char* createdAt = "2024-03-07T11:30:00", const char* patch = "{}");

// The installation's currency suffix for the scope's lifetime.
class ScopedCurrencySuffix {
public:
    explicit ScopedCurrencySuffix(const QString& suffix);

private:
    ScopedInstallationSettings saved_;
};

// A red picture as PNG bytes, as an image host serves it.
QByteArray pngBytes(QSize size);

} // namespace pos::test
