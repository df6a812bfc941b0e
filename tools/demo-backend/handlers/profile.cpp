#include "handlers/demo_tables.h"

namespace demo {

const json* signedInAccount(DemoState& state, const DemoRequest& request) {
    const std::string email = state.accountOf(request.http);
    if (email.empty())
        return nullptr;
    json& data = state.data();
    if (data["vendor"].value("email", "") == email)
        return &data["vendor"];
    for (const json& account : table(state, "employee_accounts"))
        if (account.value("email", "") == email)
            return &account;
    return nullptr;
}

} // namespace demo

namespace {

using demo::json;

// The owner's profile, or an employee's with the role that grants its permissions; never the
// password.
pos::http::HttpResponse profile(DemoState& state, const DemoRequest& request) {
    const json* account = demo::signedInAccount(state, request);
    if (account == nullptr)
        return demo::refused(401, QStringLiteral("Unauthenticated."));
    json data = *account;
    data.erase("password");
    if (account == &state.data()["vendor"])
        return jsonReply(200, {{"type", "vendor"}, {"data", data}});
    json& roles = demo::table(state, "roles");
    if (const json* role = demo::findById(roles, data.value("employee_role_id", qint64(0))))
        data["role"] = *role;
    return jsonReply(200, {{"type", "employee"}, {"data", data}});
}

} // namespace

DEMO_ROUTE("GET", "v1/vendor/profile", true, profile)
