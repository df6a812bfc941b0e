#include "demo_routes.h"

namespace {

pos::http::HttpResponse login(DemoState& state, const DemoRequest& request) {
    const auto& vendor = state.data()["vendor"];
    const QString email = request.field(QStringLiteral("email")).value_or(QString());
    const QString password = request.field(QStringLiteral("password")).value_or(QString());
    if (email.toStdString() != vendor.value("email", "") ||
        password.toStdString() != vendor.value("password", ""))
        return jsonReply(
            401, {{"errors", {{{"code", "auth-001"}, {"message", "Invalid credential."}}}}});
    return jsonReply(200, {{"token", state.issueToken()}});
}

} // namespace

DEMO_ROUTE("POST", "v1/auth/vendor/login", false, login)
