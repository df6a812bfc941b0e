#include "demo_routes.h"

#include <algorithm>

namespace {

// The owner and every employee account sign in at the vendor's one sign-in endpoint. The
// accounts are kept apart from the staff list the back office reads.
bool knownAccount(const nlohmann::json& data, const std::string& email,
                  const std::string& password) {
    const auto matches = [&](const nlohmann::json& account) {
        return account.value("email", "") == email && account.value("password", "") == password;
    };
    if (matches(data["vendor"]))
        return true;
    const auto& employees = data.value("employee_accounts", nlohmann::json::array());
    return std::any_of(employees.begin(), employees.end(), matches);
}

pos::http::HttpResponse login(DemoState& state, const DemoRequest& request) {
    const QString email = request.field(QStringLiteral("email")).value_or(QString());
    const QString password = request.field(QStringLiteral("password")).value_or(QString());
    if (email.isEmpty() || !knownAccount(state.data(), email.toStdString(), password.toStdString()))
        return jsonReply(
            401, {{"errors", {{{"code", "auth-001"}, {"message", "Invalid credential."}}}}});
    return jsonReply(200, {{"token", state.issueToken()}});
}

} // namespace

DEMO_ROUTE("POST", "v1/auth/vendor/login", false, login)
