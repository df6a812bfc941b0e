#include "app/data/online/order_query.h"

#include "app/data/online/reply_reading.h"
#include "platform/core/http/query_string.h"

namespace {

using nlohmann::ordered_json;

ordered_json textList(const QStringList& values) {
    ordered_json list = ordered_json::array();
    for (const QString& value : values)
        list.push_back(value.toStdString());
    return list;
}

// Hour and minute without leading zeros: 9:05 is "9:5".
QString clockText(const QTime& time, const char* seconds) {
    return QStringLiteral("%1:%2:%3")
        .arg(time.hour())
        .arg(time.minute())
        .arg(QLatin1String(seconds));
}

void put(ordered_json& params, const char* key, const OptText& value) {
    if (value)
        params[key] = replies::text(*value);
}

void put(ordered_json& params, const char* key, const OptInt& value) {
    if (value)
        params[key] = std::to_string(*value);
}

} // namespace

ordered_json orderQuery(const OrdersQuery& query, const QStringList& types,
                        const QStringList& statuses) {
    ordered_json params = ordered_json::object();
    put(params, "status", query.status);
    if (query.typesFilter)
        params["types[]"] = textList(types);
    if (query.statusFilter)
        params["statuses[]"] = textList(statuses);
    put(params, "type", query.type);
    put(params, "user_id", query.userId);
    put(params, "admin_id", query.adminId);
    put(params, "delivery_man_id", query.deliveryManId);
    put(params, "restaurant_id", query.restaurantId);
    put(params, "start_date", query.fromDate);
    put(params, "table_id", query.table_id);
    put(params, "waiter_id", query.waiter_id);
    put(params, "to_date", query.toDate);
    if (query.fromTime)
        params["from_time"] = replies::text(clockText(*query.fromTime, "00"));
    if (query.toTime)
        params["to_time"] = replies::text(clockText(*query.toTime, "59"));
    put(params, "active", query.active);
    put(params, "cash_collected", query.cashCollected);
    put(params, "scheduled_from", query.scheduledFrom);
    put(params, "schedule_to", query.scheduledTo);
    put(params, "payment_method", query.paymentMethod);
    return params;
}

QUrl ordersReportUrl(const QString& website, const ordered_json& params) {
    QByteArray address = website.toUtf8() + "orders-report";
    const QByteArray query = pos::http::queryString(params);
    if (!query.isEmpty())
        address += '?' + query;
    return QUrl::fromEncoded(address);
}
