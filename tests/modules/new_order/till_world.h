#pragma once

#include "app/enums/new_order_params.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/new_order/new_order_controller.h"
#include "support/core/fake_backend.h"
#include "support/core/recording_dialogs.h"
#include "support/core/scoped_stores.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The till's paths on the fake back-end.
namespace till {

inline const QString kPlaceOrder = QStringLiteral("v1/vendor/pos/place-order");
inline const QString kOrderDetails = QStringLiteral("v1/vendor/order-details");
inline const QString kZones = QStringLiteral("v1/vendor/zones/list");
inline const QString kCategories = QStringLiteral("v1/vendor/categories");
inline const QString kUnits = QStringLiteral("v1/vendor/master/get");
inline const QString kBranches = QStringLiteral("v1/vendor/pos/restaurants");
inline const QString kTablesAndWaiters = QStringLiteral("v1/vendor/pos/master-data");
inline const QString kProducts7 = QStringLiteral("v1/vendor/product/products/7");
inline const QString kCustomers = QStringLiteral("v1/vendor/pos/customers");
inline const QString kAddCustomer = QStringLiteral("v1/vendor/pos/add-customer");
inline const QString kAddresses = QStringLiteral("v1/vendor/pos/customer-addresses");
inline const QString kAddAddress = QStringLiteral("v1/vendor/pos/add-customer-address");
inline const QString kDeleteAddress = QStringLiteral("v1/vendor/pos/delete-address");
inline const QString kAllOrders = QStringLiteral("v1/vendor/all-orders");
inline const QString kStatus = QStringLiteral("v1/vendor/update-order-status");

// A restaurant vendor with taxes 14 % and a dine-in service of 12 %.
inline const char* const kRestaurantConfig =
    R"({"is_restaurant": 1, "taxes": 14, "added_percentage_on_dinning": 12})";
inline const char* const kMarketConfig =
    R"({"is_restaurant": 0, "taxes": 14, "added_percentage_on_dinning": 12})";

// A fake back-end signed in to, answering every load of the till: zones "Maadi" (25) and
// "Zamalek" (no charge), categories 7 and 8, unit 1, branches 2 and 3, tables 4 and 5, waiters 2
// and 6, and no products. A board that reads nothing sits under "/new-order".
class TillWorld {
public:
    TillWorld();
    ~TillWorld();

    // The board with `who` signed in (board::signIn's words) and `config`; an employee works in
    // branch `branch` when it is given.
    HomeController& openBoard(const QString& who, const char* config = kRestaurantConfig,
                              std::optional<qint64> branch = std::nullopt);
    // The board, then "/new-order" above it; the controller is built and started.
    NewOrderController& open(const QString& who = QStringLiteral("owner"),
                             std::optional<NewOrderParams> params = std::nullopt,
                             const char* config = kRestaurantConfig,
                             std::optional<qint64> branch = std::nullopt);
    // Opened and every load answered; the requests so far are forgotten.
    NewOrderController& openSettled(const QString& who = QStringLiteral("owner"),
                                    std::optional<NewOrderParams> params = std::nullopt,
                                    const char* config = kRestaurantConfig);
    // Tables 4 and 5, then waiters 2 and 6, each answered after `delayMs`; done by openBoard()
    // unless the test did it first.
    void scriptTablesAndWaiters(int delayMs = 0);
    // Runs the loop until every request has ended.
    static bool settle();

    // A product as the catalogue sends it, `patch` merged over {"id": 5, "name": "Burger",
    // "price": 20}.
    static MealModel meal(const char* patch = "{}");
    // The multipart fields of the last request to `path`.
    QStringList lastForm(const QString& path) const;
    // The route names, bottom up.
    static QStringList routes();

    pos::test::ScopedKeyValueStore store;
    pos::test::FakeBackend backend;
    pos::test::RecordingDialogs dialogs;

private:
    bool tablesScripted_ = false;
};

} // namespace till
