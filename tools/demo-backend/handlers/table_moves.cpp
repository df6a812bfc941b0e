#include "handlers/demo_tables.h"
#include "handlers/order_forms.h"

namespace {

using demo::json;
using pos::http::HttpResponse;

HttpResponse refusal(const QString& message) {
    return jsonReply(200, {{"status", false}, {"message", message.toStdString()}});
}

json* diningTable(DemoState& state, const DemoRequest& request, const char* field) {
    const auto id = demo::integer(request.field(QString::fromLatin1(field)));
    json* table = id ? demo::findById(demo::table(state, "master"), *id) : nullptr;
    return table && table->value("type", "") == "dining_table" ? table : nullptr;
}

bool occupied(const json& table) {
    return !table.value("is_available", true) && table.value("order_id", json()).is_number();
}

void seat(json& table, const json& orderId) {
    table["is_available"] = orderId.is_null();
    table["order_id"] = orderId;
}

// The open order of an occupied table moves to a free one.
HttpResponse transferTable(DemoState& state, const DemoRequest& request) {
    json* from = diningTable(state, request, "from_table");
    json* to = diningTable(state, request, "to_table");
    if (!from || !to)
        return refusal(QStringLiteral("الطاولة غير موجودة"));
    if (!occupied(*from))
        return refusal(QStringLiteral("لا يوجد طلب مفتوح على هذه الطاولة"));
    if (!to->value("is_available", true))
        return refusal(QStringLiteral("الطاولة المختارة مشغولة"));
    const json orderId = (*from)["order_id"];
    json* order = demo::findById(demo::table(state, "orders"), orderId.get<qint64>());
    if (!order)
        return refusal(QStringLiteral("الطلب غير موجود"));
    (*order)["table_id"] = (*to)["id"];
    seat(*to, orderId);
    seat(*from, nullptr);
    demo::logChange(
        state, orderId.get<qint64>(), QStringLiteral("نقل طاولة"),
        QString::fromStdString(from->value("name", "") + " → " + to->value("name", "")));
    return jsonReply(200, {{"status", true}, {"data", orderId}, {"message", "تم نقل الطاولة"}});
}

// The lines of the first table's order join the second table's order; the first table is freed
// and its order leaves the board.
HttpResponse mergeTables(DemoState& state, const DemoRequest& request) {
    json* from = diningTable(state, request, "from_table");
    json* to = diningTable(state, request, "to_table");
    if (!from || !to)
        return refusal(QStringLiteral("الطاولة غير موجودة"));
    if (from == to)
        return refusal(QStringLiteral("اختر طاولتين مختلفتين"));
    if (!occupied(*from) || !occupied(*to))
        return refusal(QStringLiteral("لا يوجد طلب مفتوح على هذه الطاولة"));
    json& orders = demo::table(state, "orders");
    json* source = demo::findById(orders, (*from)["order_id"].get<qint64>());
    json* target = demo::findById(orders, (*to)["order_id"].get<qint64>());
    if (!source || !target)
        return refusal(QStringLiteral("الطلب غير موجود"));
    for (const json& line : source->value("lines", json::array()))
        (*target)["lines"].push_back(line);
    (*source)["lines"] = json::array();
    (*source)["active"] = 0;
    (*source)["order_status"] = "canceled";
    (*source)["table_id"] = nullptr;
    seat(*from, nullptr);
    const qint64 merged = (*target)["id"].get<qint64>();
    demo::logChange(
        state, merged, QStringLiteral("دمج طاولات"),
        QString::fromStdString(from->value("name", "") + " → " + to->value("name", "")));
    return jsonReply(200, {{"status", true}, {"data", merged}, {"message", "تم دمج الطاولات"}});
}

} // namespace

DEMO_ROUTE("POST", "v1/vendor/pos/transfer-table", true, transferTable)
DEMO_ROUTE("POST", "v1/vendor/pos/merge-tables", true, mergeTables)
