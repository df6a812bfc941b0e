#pragma once

#include <QByteArray>
#include <QString>

// The board's requests as the fake back-end records their paths and queries, and the two
// configurations a board is read with.
namespace board_paths {

inline const QString kProfile = QStringLiteral("v1/vendor/profile");
inline const QString kConfig = QStringLiteral("v1/vendor/config/get");
inline const QString kOrders = QStringLiteral("v1/vendor/all-orders");
inline const QString kMasterData = QStringLiteral("v1/vendor/pos/master-data");
inline const QString kDeliveryMen = QStringLiteral("v1/vendor/pos/deliveryMen");

// Every order status, as each order list sends them unless told otherwise.
inline const QByteArray kAllStatuses =
    "statuses%5B%5D=pending&statuses%5B%5D=confirmed&statuses%5B%5D=processing&"
    "statuses%5B%5D=picked_up&statuses%5B%5D=delivered&statuses%5B%5D=returned&"
    "statuses%5B%5D=canceled";

inline const QByteArray kRestaurant = R"({"data": {"name": "R", "is_restaurant": 1}})";
inline const QByteArray kMarket = R"({"data": {"name": "M", "is_restaurant": 0}})";

} // namespace board_paths
