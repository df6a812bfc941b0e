#include "app/services/auth/auth_functions.h"

#include "app/data/online/api_request.h"
#include "app/data/online/end_points.h"
#include "platform/core/dialog_service.h"

#include <qcoro/qcorotask.h>
#include <stdexcept>

namespace {

// A reply without a token is a refusal; one that cannot hold a token at all is a failure.
std::optional<QString> tokenOf(const pos::ApiReply& reply) {
    if (!reply.data.is_object())
        throw std::runtime_error("The sign-in reply is not a JSON object.");
    const auto token = reply.data.find("token");
    if (token == reply.data.end() || token->is_null())
        return std::nullopt;
    if (!token->is_string())
        throw std::runtime_error("The sign-in reply's \"token\" is not a text.");
    return QString::fromStdString(token->get<std::string>());
}

} // namespace

QCoro::Task<std::optional<QString>> AuthFunctions::getToken(QString email, QString password) {
    QString failure;
    try {
        const nlohmann::ordered_json form{{"email", email.toStdString()},
                                          {"password", password.toStdString()}};
        const pos::ApiReply reply = co_await ApiRequest::postRequest(form, endPoints().login);
        co_return tokenOf(reply);
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    pos::DialogService::instance()->showAlert(pos::AlertKind::error, failure);
    co_return std::nullopt;
}
