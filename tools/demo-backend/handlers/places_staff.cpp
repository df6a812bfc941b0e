/*
 * Answers the requests about dining tables, waiters, branches, employees, delivery men and the
 * configuration. The list handlers walk a table of DemoState and filter or reshape its records for
 * the reply, while the delivery-man handlers write into the stored ones. The two configuration
 * handlers depend on each other: getConfig notes under "configs_served" which record an account
 * was given, and storeConfig writes into that record, since its form names no branch.
 */
#include "handlers/order_forms.h"

namespace {

using demo::json;
using pos::http::HttpResponse;

HttpResponse tablesAndWaiters(DemoState& state, const DemoRequest& request) {
    const QString key = request.query(QStringLiteral("key")).value_or(QString());
    const auto available = demo::integer(request.query(QStringLiteral("available")));
    json list = json::array();
    for (const json& entry : demo::table(state, "master")) {
        if (QString::fromStdString(entry.value("type", "")) != key)
            continue;
        // An "available" of 1 asks for free entries, and another whole number for the taken ones.
        // An entry without the flag counts as free, and without the parameter both kinds are
        // listed.
        if (available && entry.value("is_available", true) != (*available == 1))
            continue;
        list.push_back(demo::masterDataEntry(state, entry));
    }
    return jsonReply(200, list);
}

HttpResponse branches(DemoState& state, const DemoRequest&) {
    return jsonReply(200, {{"status", true}, {"data", demo::table(state, "branches")}});
}

HttpResponse employees(DemoState& state, const DemoRequest&) {
    json list = json::array();
    // The fields are named one at a time, so whatever else a record holds stays out of the reply,
    // and a new field has to be added here to be seen. The id must be present, because operator[]
    // on a const object needs an existing key; the others fall back to null.
    for (const json& employee : demo::table(state, "employees"))
        list.push_back({{"id", employee["id"]},
                        {"f_name", employee.value("f_name", json())},
                        {"l_name", employee.value("l_name", json())},
                        {"phone", employee.value("phone", json())},
                        {"email", employee.value("email", json())}});
    return jsonReply(200, list);
}

HttpResponse deliveryMen(DemoState& state, const DemoRequest& request) {
    const auto active = demo::integer(request.query(QStringLiteral("active")));
    const auto status = demo::integer(request.query(QStringLiteral("status")));
    json list = json::array();
    // `man` is a copy, so the count added and the password removed below change the reply and not
    // the table.
    for (json man : demo::table(state, "delivery_men")) {
        // The two flags are kept in different kinds, "active" as 0 or 1 and "status" as a boolean,
        // so each is compared in its own.
        if ((active && man.value("active", 0) != *active) ||
            (status && man.value("status", false) != (*status == 1)))
            continue;
        // The count is taken from the orders on each request instead of being stored, so it
        // follows a new assignment or status without further work.
        qint64 current = 0;
        for (const json& order : demo::table(state, "orders"))
            if (order.value("delivery_man_id", json()) == man["id"] &&
                order.value("order_status", "") == "picked_up")
                ++current;
        man["current_orders"] = current;
        man.erase("password");
        list.push_back(man);
    }
    return jsonReply(200, list);
}

HttpResponse storeDeliveryMan(DemoState& state, const DemoRequest& request) {
    const auto text = [&](const char* name) {
        return request.field(QString::fromLatin1(name)).value_or(QString()).trimmed();
    };
    // Absent and blank fields look the same here, since the text is trimmed. Both fields are
    // required for an edit as well as for a new man.
    if (text("f_name").isEmpty() || text("phone").isEmpty())
        return jsonReply(200, {{"status", false}, {"message", "الاسم والهاتف مطلوبان"}});
    json& all = demo::table(state, "delivery_men");
    const auto id = demo::integer(request.field(QStringLiteral("id")));
    // An id that isn't found leads to a new record, which gets the next free id and not the one
    // sent.
    json* man = id ? demo::findById(all, *id) : nullptr;
    if (!man) {
        // A new man needs a password; the test stands before the record is added, so a refused
        // request leaves nothing behind in the table.
        if (text("password").isEmpty())
            return jsonReply(200, {{"status", false}, {"message", "كلمة المرور مطلوبة"}});
        all.push_back({{"id", demo::nextId(all)},
                       {"status", true},
                       {"active", 0},
                       {"earning", 0},
                       {"type", "restaurant_wise"},
                       {"application_status", "approved"},
                       {"order_count", 0},
                       {"assigned_order_count", 0},
                       {"zone_id", 1},
                       {"created_at", demo::now().toStdString()}});
        // Taken after the push, which may move the array's records. From here on, new and edited
        // men go the same way.
        man = &all.back();
    }
    // These four are overwritten even when the form lacks them, so a missing email clears the
    // stored one. The password is different: left blank, it stays as it was.
    for (const char* key : {"f_name", "l_name", "phone", "email"})
        (*man)[key] = text(key).toStdString();
    if (!text("password").isEmpty())
        (*man)["password"] = text("password").toStdString();
    (*man)["updated_at"] = demo::now().toStdString();
    return demo::done(QStringLiteral("تم الحفظ"), (*man)["id"].get<qint64>());
}

HttpResponse deliveryManPassword(DemoState& state, const DemoRequest& request) {
    const json body = request.json();
    json* man = body.is_object() && body.value("id", json()).is_number_integer()
                    ? demo::findById(demo::table(state, "delivery_men"), body["id"].get<qint64>())
                    : nullptr;
    // value() throws on a body that is no object, hence the second test of its kind.
    const json password = body.is_object() ? body.value("nPassword", json()) : json();
    // The length is counted in UTF-8 bytes. An unknown id and a password that is missing or no
    // text get this same answer.
    if (!man || !password.is_string() || password.get<std::string>().size() < 6)
        return jsonReply(200, {{"status", false}, {"message", "كلمة المرور قصيرة"}});
    (*man)["password"] = password;
    return demo::done(QStringLiteral("تم تغيير كلمة المرور"));
}

HttpResponse activateDelivery(DemoState& state, const DemoRequest& request) {
    // The request carries no wanted state: it turns 1 into 0 and another value into 1, so sending
    // it twice brings back the first state. A missing id is looked up as 0.
    json* man =
        demo::findById(demo::table(state, "delivery_men"),
                       demo::integer(request.query(QStringLiteral("delivery_man_id"))).value_or(0));
    if (!man)
        return demo::refused(404, QStringLiteral("غير موجود"));
    (*man)["active"] = man->value("active", 0) == 1 ? 0 : 1;
    return demo::done(QStringLiteral("تم التعديل"));
}

// The seed names a logo by its path on this back-end; the client is given the whole address.
json withLogoAddress(json config, const DemoRequest& request) {
    // The configuration is passed by value, so the stored record keeps the bare path. The address
    // is built from the Host header, the name under which the client reached this server; a logo
    // that already starts with "http" is left alone.
    const json logo = config.value("logo", json());
    if (logo.is_string() && !logo.get<std::string>().starts_with("http"))
        config["logo"] = "http://" + request.http.header("Host").toStdString() + "/api/" +
                         logo.get<std::string>();
    return config;
}

// Without a branch, the branch of the signed-in employee: the market staff see a market.
HttpResponse getConfig(DemoState& state, const DemoRequest& request) {
    std::optional<qint64> branch = demo::integer(request.query(QStringLiteral("restaurant_id")));
    const json* account = demo::signedInAccount(state, request);
    if (!branch && account != nullptr && account->value("restaurant_id", json()).is_number())
        branch = (*account)["restaurant_id"].get<qint64>();
    // The store names no branch: it goes to the record this account was served last.
    state.data()["configs_served"][state.accountOf(request.http)] = demo::configKey(state, branch);
    return jsonReply(
        200, {{"status", true}, {"data", withLogoAddress(demo::configOf(state, branch), request)}});
}

// Form fields arrive as text; they go back to the kinds the configuration keeps.
json asKept(const json& kept, const QString& text, const std::string& key) {
    // The tests run from the field's name to the kind of its kept value, so ids and "is_" flags
    // are converted even when nothing is kept yet. An emptied field becomes null.
    if (text.isEmpty())
        return nullptr;
    if (key == "stock_id" || key == "damage_stock_id")
        return text.toLongLong();
    // rfind with position 0 looks for the prefix only at the start. "is_open" sent as "true" or
    // "1" is kept as 1, other text as 0.
    if (key.rfind("is_", 0) == 0)
        return text == QLatin1String("true") || text == QLatin1String("1") ? 1 : 0;
    if (kept.is_boolean())
        return text == QLatin1String("true");
    if (kept.is_number_integer() || kept.is_number_float()) {
        // Whole text stays an integer even where a fraction was kept: over 0.5, "2" is stored as
        // 2, and over 14, "14.5" is stored as 14.5.
        bool whole = false;
        const qint64 integer = text.toLongLong(&whole);
        return whole ? json(integer) : json(text.toDouble());
    }
    return text.toStdString();
}

// Into the record the account's last load served, so a branch's saved change comes back when
// that branch is loaded again; the vendor's own before any load.
HttpResponse storeConfig(DemoState& state, const DemoRequest& request) {
    // Before any load, operator[] creates this key as null, and contains() on null is false, so
    // the save goes to "default".
    const json& served = state.data()["configs_served"];
    const std::string account = state.accountOf(request.http);
    const std::string key =
        served.contains(account) ? served[account].get<std::string>() : std::string("default");
    json& config = state.data()["configs"][key];
    for (const auto& part :
         pos::http::multipartParts(request.http.header("Content-Type"), request.http.body)) {
        // This key is the field's name and hides the outer one, which names the record. The
        // field's present value is passed along for its kind, and fields the form doesn't send
        // keep what they hold.
        const std::string key = part.name.toStdString();
        config[key] = asKept(config.value(key, json()), part.value, key);
    }
    return jsonReply(200, {{"status", true}, {"message", "تم حفظ الإعدادات"}});
}

} // namespace

DEMO_ROUTE("GET", "v1/vendor/pos/master-data", true, tablesAndWaiters)
DEMO_ROUTE("GET", "v1/vendor/pos/restaurants", true, branches)
DEMO_ROUTE("GET", "v1/vendor/vendor-employees", true, employees)
DEMO_ROUTE("GET", "v1/vendor/pos/deliveryMen", true, deliveryMen)
DEMO_ROUTE("POST", "v1/vendor/delivery-man/store", true, storeDeliveryMan)
DEMO_ROUTE("PUT", "v1/vendor/delivery-man/change-password", true, deliveryManPassword)
DEMO_ROUTE("GET", "v1/vendor/pos/activate-delivery", true, activateDelivery)
DEMO_ROUTE("GET", "v1/vendor/config/get", true, getConfig)
DEMO_ROUTE("POST", "v1/vendor/config/store", true, storeConfig)
