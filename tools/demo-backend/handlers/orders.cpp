/*
 * Answers the order requests: listing, reading, changing status, cancelling, assigning a delivery
 * man, collecting cash and closing a shift. The handlers work on the JSON records of the "orders"
 * table in DemoState, and the ones that change an order write into the stored record, so a later
 * reply is built from the change. The list and the report share filteredOrders, while the
 * single-order handlers reach their record through orderOf. Marking cash as collected takes an
 * order out of the next shift closing, so the order of those two calls decides the figures. The
 * routes at the end bind the handlers to their methods and paths.
 */
#include "handlers/order_forms.h"

namespace {

using demo::json;
using demo::matches;
using pos::http::HttpResponse;

// An employee works in one branch and sees its orders only; the owner sees every branch's.
bool inBranchOf(const json* account, const json& order) {
    // A missing account and an account whose branch is no integer both end as "no limit". With a
    // branch set, the two JSON values are compared, so an order that has no branch of its own
    // compares as null and is left out.
    const json branch = account ? account->value("restaurant_id", json()) : json();
    return !branch.is_number_integer() || order.value("restaurant_id", json()) == branch;
}

// An empty list is no filter. The order's field is read only when there are values to look for,
// and it must then be text if present, because value() throws on another kind.
bool inList(const json& order, const char* key, const QStringList& values) {
    return values.isEmpty() || values.contains(QString::fromStdString(order.value(key, "")));
}

// "2024-03-05 09:05:00" gives "2024-03-05". An absent, null or non-text value gives an empty
// string, which withinDates takes as "no date".
QString datePart(const json& order, const char* key) {
    const json value = order.value(key, json());
    return value.is_string() ? QString::fromStdString(value.get<std::string>()).left(10)
                             : QString();
}

// Days are compared as text, which follows the calendar as long as both sides are written
// yyyy-MM-dd with leading zeros. Both ends count: with an end of "2024-03-05", an order made that
// day at 23:50 has the day "2024-03-05" and stays in. An empty bound is no bound, and an order
// without a date fails as soon as one real bound is given.
bool withinDates(const json& order, const char* key, const std::optional<QString>& from,
                 const std::optional<QString>& to) {
    const QString day = datePart(order, key);
    if (from && !from->isEmpty() && (day.isEmpty() || day < *from))
        return false;
    return !(to && !to->isEmpty() && (day.isEmpty() || day > *to));
}

// The moment a date and a time of the query name ("2024-03-05" and "9:5:00"); none without a date.
std::optional<QDateTime> momentOf(const std::optional<QString>& date,
                                  const std::optional<QString>& time, QTime otherwise) {
    const QDate day = date ? QDate::fromString(*date, QStringLiteral("yyyy-MM-dd")) : QDate();
    if (!day.isValid())
        return std::nullopt;
    // A time that is absent or can't be read gives an invalid QTime, and the caller's `otherwise`
    // stands in: 00:00:00 for a start and 23:59:59 for an end, so dates alone cover their whole
    // days.
    const QTime at = time ? QTime::fromString(*time, QStringLiteral("H:m:ss")) : QTime();
    return QDateTime(day, at.isValid() ? at : otherwise);
}

// The times narrow the dates: from the start date at the start time to the end date at the end
// time.
bool withinTimes(const json& order, const DemoRequest& request) {
    // The span is one unbroken stretch, not a daily window: from 5 March 18:00 to 7 March 02:00,
    // an order of 6 March 10:00 is inside. An order without a creation text passes here, since
    // withinDates has already judged it.
    const json created = order.value("created_at", json());
    if (!created.is_string())
        return true;
    // The first 19 characters are the date and time to the second. Cutting off a fraction or a
    // zone mark keeps the value in local time, like the moments built from the query; a trailing
    // "Z" would make it UTC and shift the comparison.
    const QDateTime at = QDateTime::fromString(
        QString::fromStdString(created.get<std::string>()).left(19), Qt::ISODate);
    const auto from = momentOf(request.query(QStringLiteral("start_date")),
                               request.query(QStringLiteral("from_time")), QTime(0, 0));
    const auto to = momentOf(request.query(QStringLiteral("to_date")),
                             request.query(QStringLiteral("to_time")), QTime(23, 59, 59));
    // Text that doesn't parse leaves the order out, even when the query sets no bounds.
    return at.isValid() && (!from || at >= *from) && (!to || at <= *to);
}

// The filters are joined by "and", so a single "status" and a "statuses[]" list narrow each other.
// The result keeps the table's order, and the list form is built just for orders that passed the
// whole test.
json filteredOrders(DemoState& state, const DemoRequest& request) {
    const QStringList types = demo::queryValues(request, QStringLiteral("types[]"));
    const QStringList statuses = demo::queryValues(request, QStringLiteral("statuses[]"));
    const json* account = demo::signedInAccount(state, request);
    json list = json::array();
    for (const json& order : demo::table(state, "orders")) {
        const bool wanted =
            inBranchOf(account, order) &&
            matches(order, "order_status", request.query(QStringLiteral("status"))) &&
            matches(order, "order_type", request.query(QStringLiteral("type"))) &&
            inList(order, "order_type", types) && inList(order, "order_status", statuses) &&
            matches(order, "user_id", request.query(QStringLiteral("user_id"))) &&
            matches(order, "admin_id", request.query(QStringLiteral("admin_id"))) &&
            matches(order, "delivery_man_id", request.query(QStringLiteral("delivery_man_id"))) &&
            matches(order, "restaurant_id", request.query(QStringLiteral("restaurant_id"))) &&
            matches(order, "table_id", request.query(QStringLiteral("table_id"))) &&
            matches(order, "waiter_id", request.query(QStringLiteral("waiter_id"))) &&
            matches(order, "active", request.query(QStringLiteral("active"))) &&
            matches(order, "cash_collected", request.query(QStringLiteral("cash_collected"))) &&
            matches(order, "payment_method", request.query(QStringLiteral("payment_method"))) &&
            withinDates(order, "created_at", request.query(QStringLiteral("start_date")),
                        request.query(QStringLiteral("to_date"))) &&
            withinTimes(order, request) &&
            withinDates(order, "schedule_at", request.query(QStringLiteral("scheduled_from")),
                        request.query(QStringLiteral("schedule_to")));
        if (wanted)
            list.push_back(demo::listForm(state, order));
    }
    return list;
}

HttpResponse allOrders(DemoState& state, const DemoRequest& request) {
    return jsonReply(200, filteredOrders(state, request));
}

// The back office's orders report: the orders of the list's filters as a page.
HttpResponse ordersReport(DemoState& state, const DemoRequest& request) {
    QString rows;
    // The four values go into one arg() call, which fills the places in a single pass; with
    // chained calls, a "%2" inside an order's text would be taken for a place to fill.
    for (const json& order : filteredOrders(state, request))
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
                    .arg(demo::htmlText(order.value("order_code", json())),
                         demo::htmlText(order.value("order_type", json())),
                         demo::htmlText(order.value("order_amount", json())),
                         demo::htmlText(order.value("created_at", json())));
    const QString page =
        QStringLiteral("<!doctype html><html lang=\"ar\" dir=\"rtl\"><meta charset=\"utf-8\">"
                       "<title>تقرير الطلبات</title><h1>تقرير الطلبات</h1><table border=\"1\">"
                       "<tr><th>رقم الطلب</th><th>النوع</th><th>القيمة</th><th>الوقت</th></tr>"
                       "%1</table></html>")
            .arg(rows);
    return {200, "text/html; charset=utf-8", page.toUtf8()};
}

// The result points at the stored record, so writing through it changes the order itself. It holds
// as long as the table doesn't grow or shrink, and the handlers that use it here add no orders.
json* orderOf(DemoState& state, std::optional<qint64> id) {
    return id ? demo::findById(demo::table(state, "orders"), *id) : nullptr;
}

HttpResponse orderDetails(DemoState& state, const DemoRequest& request) {
    const json* order = orderOf(state, demo::integer(request.query(QStringLiteral("order_id"))));
    if (!order)
        return demo::refused(404, QStringLiteral("Order not found"));
    return jsonReply(200, {{"order", demo::detailForm(state, *order)}});
}

HttpResponse updateStatus(DemoState& state, const DemoRequest& request) {
    const json body = request.json();
    // The id has to be a JSON integer: a body with "12" as text gets the 404, as does a body that
    // is no object.
    const json id = body.is_object() ? body.value("order_id", json()) : json();
    json* order = id.is_number_integer() ? orderOf(state, id.get<qint64>()) : nullptr;
    if (!order)
        return demo::refused(404, QStringLiteral("Order not found"));
    // An order was found, so the body is known to be an object; on another kind value() would
    // throw.
    if (body.value("status", json()).is_string()) {
        // Besides the current status, the order gets a key named after it with the time it was
        // reached: "confirmed" sets order_status to "confirmed" and order["confirmed"] to now.
        const std::string status = body["status"];
        // "paid" is the payment's state, the only one the order-details screen sends this way.
        if (status == "paid") {
            (*order)["payment_status"] = status;
        } else {
            (*order)["order_status"] = status;
            (*order)[status] = demo::now().toStdString();
        }
        demo::logChange(state, id, QStringLiteral("update_status"), QString::fromStdString(status));
    }
    // This comes after the status, so an explicit payment_status wins over the one "paid" has set.
    // Sent alone, it changes the order without a log entry.
    if (body.value("payment_status", json()).is_string())
        (*order)["payment_status"] = body["payment_status"];
    (*order)["updated_at"] = demo::now().toStdString();
    return demo::done(QStringLiteral("Order status updated"));
}

HttpResponse cancelOrder(DemoState& state, const DemoRequest& request) {
    json* order = orderOf(state, demo::integer(request.query(QStringLiteral("order_id"))));
    // A missing order is read as an empty status, so the test below covers it together with orders
    // that are already finished. The refusal is a 200 with "success" false, which the client has
    // to read from the body.
    const std::string status = order ? order->value("order_status", "") : "";
    if (!order || status == "canceled" || status == "delivered")
        return jsonReply(200, {{"success", false}, {"message", "لا يمكن إلغاء الطلب"}});
    (*order)["order_status"] = "canceled";
    (*order)["canceled"] = demo::now().toStdString();
    (*order)["canceled_by"] = "vendor";
    (*order)["cancellation_reason"] = demo::textOrNull(request.query(QStringLiteral("reason")));
    demo::logChange(state, (*order)["id"], QStringLiteral("cancel"),
                    request.query(QStringLiteral("reason")).value_or(QString()));
    return jsonReply(200, {{"success", true}, {"message", "تم إلغاء الطلب"}});
}

HttpResponse assignDelivery(DemoState& state, const DemoRequest& request) {
    json* order = orderOf(state, demo::integer(request.field(QStringLiteral("order_id"))));
    const auto manId = demo::integer(request.field(QStringLiteral("delivery_man_id")));
    // Both ids must lead to a record before anything is written, so a refused request leaves the
    // order as it was. The order's status isn't touched.
    if (!order || !manId || !demo::findById(demo::table(state, "delivery_men"), *manId))
        return demo::refused(404, QStringLiteral("Order or delivery man not found"));
    (*order)["delivery_man_id"] = *manId;
    (*order)["updated_at"] = demo::now().toStdString();
    demo::logChange(state, (*order)["id"], QStringLiteral("assign_delivery"),
                    QString::number(*manId));
    return demo::done(QStringLiteral("Delivery man assigned"));
}

HttpResponse collectCash(DemoState& state, const DemoRequest& request) {
    // The form repeats "orders[]" once for each order. Ids that can't be read or found are passed
    // over, and the reply is the same however many were marked. A marked order no longer counts in
    // closeShift.
    for (const auto& part :
         pos::http::multipartParts(request.http.header("Content-Type"), request.http.body))
        if (part.name == QLatin1String("orders[]"))
            if (json* order = orderOf(state, demo::integer(part.value)))
                (*order)["cash_collected"] = 1;
    return demo::done(QStringLiteral("Cash collected"));
}

HttpResponse logs(DemoState& state, const DemoRequest& request) {
    const std::optional<QString> orderId = request.query(QStringLiteral("order_id"));
    json list = json::array();
    for (const json& entry : demo::table(state, "logs"))
        if (matches(entry, "model_id", orderId))
            list.push_back(entry);
    return jsonReply(200, {{"status", true}, {"data", list}});
}

HttpResponse closeShift(DemoState& state, const DemoRequest& request) {
    const double inHand = demo::decimal(request.field(QStringLiteral("in_hand"))).value_or(0);
    demo::Cents orderTotal;
    demo::Cents delivery;
    // What counts is money still owed to the till: orders not paid by visa, not canceled and not
    // yet collected. An order without these keys counts too, because the defaults pass the tests.
    // Closing doesn't mark the orders, so the next closing counts them again unless collectCash
    // came in between.
    for (const json& order : demo::table(state, "orders"))
        if (order.value("payment_method", "") != "visa" &&
            order.value("order_status", "") != "canceled" &&
            order.value("cash_collected", 0) == 0) {
            orderTotal += demo::orderAmount(state, order);
            delivery += demo::Cents::of(order.value("delivery_charge", 0.0));
        }
    // With orders of 120 (20 of it delivery) and 80, and 190 in hand: total 200, settlement 190 -
    // 200 = -10, total_delivery_amount 20 and total_order_amount 180. A negative settlement means
    // the drawer is short.
    const json figures = {{"total", orderTotal.amount()},
                          {"in_hand", inHand},
                          {"settlement", (demo::Cents::of(inHand) - orderTotal).amount()},
                          {"admin_id", 1},
                          {"restaurant_id", 1},
                          {"vendor_id", 1},
                          {"total_order_amount", (orderTotal - delivery).amount()},
                          {"total_delivery_amount", delivery.amount()}};
    // Every closing is kept: a shift closed twice shows as two records.
    json& shifts = demo::table(state, "close_shifts");
    // The stored record is a copy with an id and a closing time added; the reply carries the
    // figures without them.
    json record = figures;
    record["id"] = demo::nextId(shifts);
    record["closed_at"] = demo::now().toStdString();
    shifts.push_back(std::move(record));
    return jsonReply(200, {{"status", true}, {"data", figures}});
}

// The closings kept, oldest first: the demo's own page, for checking what a client stored.
HttpResponse closedShifts(DemoState& state, const DemoRequest&) {
    return jsonReply(200, {{"status", true}, {"data", demo::table(state, "close_shifts")}});
}

} // namespace

DEMO_ROUTE("GET", "v1/vendor/all-orders", true, allOrders)
DEMO_ROUTE("GET", "/orders-report", false, ordersReport)
DEMO_ROUTE("GET", "v1/vendor/order-details", true, orderDetails)
DEMO_ROUTE("PUT", "v1/vendor/update-order-status", true, updateStatus)
DEMO_ROUTE("GET", "v1/vendor/pos/cancel-order", true, cancelOrder)
DEMO_ROUTE("POST", "v1/vendor/pos/assign-delivery", true, assignDelivery)
DEMO_ROUTE("POST", "v1/vendor/collect-cash", true, collectCash)
DEMO_ROUTE("GET", "v1/vendor/pos/logs", true, logs)
DEMO_ROUTE("POST", "v1/vendor/pos/close-shift", true, closeShift)
DEMO_ROUTE("GET", "demo/close-shifts", true, closedShifts)
