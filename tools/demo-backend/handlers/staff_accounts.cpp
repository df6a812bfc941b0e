#include "handlers/demo_tables.h"

// The back office's staff accounts: the same "employee_accounts" the sign-in accepts, so that an
// employee created here signs in with the password given.
namespace {

using demo::json;
using pos::http::HttpResponse;

constexpr qsizetype kShortestPassword = 6;

json listed(const json& account) {
    json entry;
    for (const char* key :
         {"id", "f_name", "l_name", "phone", "email", "status", "employee_role_id"})
        entry[key] = account.value(key, json());
    return entry;
}

HttpResponse accounts(DemoState& state, const DemoRequest&) {
    json list = json::array();
    for (const json& account : demo::table(state, "employee_accounts"))
        list.push_back(listed(account));
    return jsonReply(200, {{"status", true}, {"data", list}});
}

HttpResponse roles(DemoState& state, const DemoRequest&) {
    json list = json::array();
    for (const json& role : demo::table(state, "roles"))
        list.push_back({{"id", role["id"]}, {"name", role.value("name", "")}});
    return jsonReply(200, {{"status", true}, {"data", list}});
}

// Whether another account (or the owner) signs in with this e-mail already.
bool emailTaken(DemoState& state, const std::string& email, const json* self) {
    if (state.data()["vendor"].value("email", "") == email)
        return true;
    for (const json& account : demo::table(state, "employee_accounts"))
        if (&account != self && account.value("email", "") == email)
            return true;
    return false;
}

HttpResponse storeAccount(DemoState& state, const DemoRequest& request) {
    const auto text = [&](const char* name) {
        return request.field(QString::fromLatin1(name)).value_or(QString()).trimmed();
    };
    if (text("f_name").isEmpty() || text("phone").isEmpty() || text("email").isEmpty())
        return demo::refused(200, QStringLiteral("الاسم والهاتف والبريد مطلوبة"));
    const auto role = demo::integer(request.field(QStringLiteral("employee_role_id")));
    if (!role || !demo::findById(demo::table(state, "roles"), *role))
        return demo::refused(200, QStringLiteral("اختر صلاحية صحيحة"));

    json& all = demo::table(state, "employee_accounts");
    const auto id = demo::integer(request.field(QStringLiteral("id")));
    json* account = id ? demo::findById(all, *id) : nullptr;
    if (id && !account)
        return demo::refused(200, QStringLiteral("الموظف غير موجود"));
    if (emailTaken(state, text("email").toStdString(), account))
        return demo::refused(200, QStringLiteral("البريد الالكتروني مستخدم بالفعل"));
    // An edit sends an empty password and keeps the old one.
    const QString password = request.field(QStringLiteral("password")).value_or(QString());
    if ((!account || !password.isEmpty()) && password.size() < kShortestPassword)
        return demo::refused(200, QStringLiteral("كلمة المرور قصيرة"));

    if (!account) {
        const json* creator = demo::signedInAccount(state, request);
        const json branch = creator ? creator->value("restaurant_id", json(1)) : json(1);
        all.push_back({{"id", demo::nextId(all)},
                       {"image", nullptr},
                       {"vendor_id", 1},
                       {"restaurant_id", branch.is_null() ? json(1) : branch},
                       {"status", 1},
                       {"firebase_token", nullptr},
                       {"created_at", demo::now().toStdString()}});
        account = &all.back();
    }
    for (const char* key : {"f_name", "l_name", "phone", "email"})
        (*account)[key] = text(key).toStdString();
    (*account)["employee_role_id"] = *role;
    if (!password.isEmpty())
        (*account)["password"] = password.toStdString();
    (*account)["updated_at"] = demo::now().toStdString();
    return demo::done(QStringLiteral("تم الحفظ"), (*account)["id"].get<qint64>());
}

// The account a JSON body's "id" names, or nullptr.
json* accountOf(DemoState& state, const json& body) {
    if (!body.is_object() || !body.value("id", json()).is_number_integer())
        return nullptr;
    return demo::findById(demo::table(state, "employee_accounts"), body["id"].get<qint64>());
}

HttpResponse accountPassword(DemoState& state, const DemoRequest& request) {
    const json body = request.json();
    json* account = accountOf(state, body);
    if (!account)
        return demo::refused(200, QStringLiteral("الموظف غير موجود"));
    const json password = body.value("nPassword", json());
    if (!password.is_string() ||
        QString::fromStdString(password.get<std::string>()).size() < kShortestPassword)
        return demo::refused(200, QStringLiteral("كلمة المرور قصيرة"));
    (*account)["password"] = password;
    return demo::done(QStringLiteral("تم تغيير كلمة المرور"));
}

HttpResponse accountStatus(DemoState& state, const DemoRequest& request) {
    json* account = accountOf(state, request.json());
    if (!account)
        return demo::refused(200, QStringLiteral("الموظف غير موجود"));
    (*account)["status"] = account->value("status", 0) == 1 ? 0 : 1;
    return demo::done(QStringLiteral("تم التعديل"));
}

} // namespace

DEMO_ROUTE("GET", "v1/vendor/employee/list", true, accounts)
DEMO_ROUTE("GET", "v1/vendor/employee/rules", true, roles)
DEMO_ROUTE("POST", "v1/vendor/employee/store", true, storeAccount)
DEMO_ROUTE("PUT", "v1/vendor/employee/change-password", true, accountPassword)
DEMO_ROUTE("PUT", "v1/vendor/employee/change-status", true, accountStatus)
