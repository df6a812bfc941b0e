#include "app/core/constants/order_choices.h"
#include "app/data/config/settings.h"
#include "app/data/online/api_request.h"
#include "app/data/online/data_parser_orders.h"
#include "app/data/online/list_request.h"
#include "app/data/online/order_query.h"
#include "app/data/online/reply_reading.h"
#include "platform/core/url_opener.h"

namespace {

// The values of a choice list without its placeholder, in list order.
QStringList valuesOf(const std::vector<ChoiceEntry>& entries) {
    QStringList values;
    for (const ChoiceEntry& entry : entries)
        if (entry.value)
            values << *entry.value;
    return values;
}

} // namespace

QCoro::Task<std::vector<OrderModel>> DataParser::getOrders(OrdersQuery query) {
    const QStringList types = query.typesFilter ? valuesOf(orderTypes()) : QStringList();
    const QStringList statuses = query.statusFilter ? valuesOf(orderStatuses()) : QStringList();
    const nlohmann::ordered_json params = orderQuery(query, types, statuses);
    // The report opens in the browser; the list below reloads with the same filters all the same.
    if (query.exportToExcel)
        pos::UrlOpener::instance()->openUrl(ordersReportUrl(Settings::website(), params));
    auto reading = replies::getList<OrderModel>(query.endPoint, params);
    co_return co_await std::move(reading);
}
