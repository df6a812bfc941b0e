#include "handlers/demo_tables.h"

namespace {

using demo::json;
using pos::http::HttpResponse;

HttpResponse zones(DemoState& state, const DemoRequest&) {
    return jsonReply(200, {{"status", true}, {"data", demo::table(state, "zones")}});
}

HttpResponse storeZone(DemoState& state, const DemoRequest& request) {
    const QString name = request.field(QStringLiteral("name")).value_or(QString()).trimmed();
    if (name.isEmpty())
        return demo::refused(200, QStringLiteral("اسم المنطقة مطلوب"));
    // The list keeps whole numbers: a charge that is not one is refused, an empty one is none.
    const QString chargeText =
        request.field(QStringLiteral("minimum_shipping_charge")).value_or(QString()).trimmed();
    const auto charge = demo::integer(chargeText);
    if (!chargeText.isEmpty() && (!charge || *charge < 0))
        return demo::refused(200, QStringLiteral("الحد الأدنى لرسوم الشحن غير صحيح"));

    json& all = demo::table(state, "zones");
    const auto id = demo::integer(request.field(QStringLiteral("id")));
    json* zone = id ? demo::findById(all, *id) : nullptr;
    if (id && !zone)
        return demo::refused(200, QStringLiteral("المنطقة غير موجودة"));
    if (!zone) {
        all.push_back({{"id", demo::nextId(all)}, {"coordinates", nullptr}, {"status", 1}});
        zone = &all.back();
    }
    (*zone)["name"] = name.toStdString();
    (*zone)["minimum_shipping_charge"] = charge ? json(*charge) : json();
    return demo::done(QStringLiteral("تم الحفظ"), (*zone)["id"].get<qint64>());
}

// A zone that a branch, a configuration, a delivery man or a customer still names.
bool inUse(DemoState& state, qint64 id) {
    const auto names = [id](const json& record) {
        return record.is_object() && record.value("zone_id", json()) == json(id);
    };
    for (const char* name : {"branches", "delivery_men", "customers"})
        for (const json& record : demo::table(state, name))
            if (names(record))
                return true;
    for (const auto& [branch, config] : state.data()["configs"].items())
        if (names(config))
            return true;
    return false;
}

HttpResponse deleteZone(DemoState& state, const DemoRequest& request) {
    json& all = demo::table(state, "zones");
    if (!request.pathId || !demo::findById(all, *request.pathId))
        return demo::refused(200, QStringLiteral("المنطقة غير موجودة"));
    if (inUse(state, *request.pathId))
        return demo::refused(200, QStringLiteral("لا يمكن حذف منطقة مستخدمة"));
    demo::eraseById(all, request.pathId);
    return demo::done(QStringLiteral("تم الحذف"));
}

} // namespace

DEMO_ROUTE("GET", "v1/vendor/zones/list", true, zones)
DEMO_ROUTE("POST", "v1/vendor/zones/store", true, storeZone)
DEMO_ROUTE("DELETE", "v1/vendor/zones/delete/{id}", true, deleteZone)
