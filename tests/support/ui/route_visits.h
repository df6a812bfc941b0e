#pragma once

// What the tests and the benchmarks that visit every route share. Header-only, so that the
// benchmarks, built without the tests, include it too.
#include "app/enums/inv_transaction_types.h"
#include "app/enums/master_data_keys.h"
#include "app/routes/app_pages.h"
#include "platform/core/navigation/route_argument.h"

#include <QString>
#include <map>
#include <vector>

namespace pos::test {

// The argument the route's opener passes when the owner opens it from the board: the demo's
// first product, the units' list, an addition to the stock; `orderId` names the order whose
// details open. Routes opened without one get none.
inline pos::RouteArgument openerArgument(const QString& route, int orderId) {
    static const std::map<QString, pos::RouteArgument> arguments{
        {QStringLiteral("/product-details"), 1},
        {QStringLiteral("/product-inv-transactions"), 1},
        {QStringLiteral("/products"), true},
        {QStringLiteral("/units"), MasterDataKeys::units},
        {QStringLiteral("/inventory-transaction"), InvTransactionTypes::add},
        {QStringLiteral("/create-inventory-transaction"), InvTransactionTypes::add}};
    if (route == QLatin1String("/order-details"))
        return orderId;
    const auto found = arguments.find(route);
    return found == arguments.end() ? pos::RouteArgument() : found->second;
}

// Every route the owner opens above the board: all but the board and the sign-in form.
inline std::vector<QString> routesAboveTheBoard() {
    std::vector<QString> routes;
    for (const pos::RoutePage& page : AppPages::routes())
        if (page.name != QLatin1String("/home") && page.name != QLatin1String("/login"))
            routes.push_back(page.name);
    return routes;
}

} // namespace pos::test
