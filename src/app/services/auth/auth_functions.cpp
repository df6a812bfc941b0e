#include "app/services/auth/auth_functions.h"

#include "app/core/functions/failure_text.h"
#include "app/data/online/api_request.h"
#include "app/data/online/end_points.h"
#include "platform/core/dialog_service.h"

#include <QLoggingCategory>
#include <qcoro/qcorotask.h>
#include <stdexcept>

namespace {

Q_LOGGING_CATEGORY(lcSignIn, "pos.signin")

// A reply without a token is a refusal; one that cannot hold a token at all is a failure.
std::optional<QString> tokenOf(const pos::ApiReply& reply) {
    if (!reply.data.root().isObject())
        throw std::runtime_error("The sign-in reply is not a JSON object.");
    const auto token = reply.data.root().member("token");
    if (!token || token->isNull())
        return std::nullopt;
    if (!token->isString())
        throw std::runtime_error("The sign-in reply's \"token\" is not a text.");
    return QString::fromStdString(std::string(token->string()));
}

} // namespace

QCoro::Task<SignInOutcome> AuthFunctions::requestToken(QString email, QString password) {
    QString failure;
    try {
        const nlohmann::ordered_json form{{"email", email.toStdString()},
                                          {"password", password.toStdString()}};
        const pos::ApiReply reply = co_await ApiRequest::postRequest(form, endPoints().login);
        co_return SignInOutcome{tokenOf(reply)};
    } catch (const std::exception& error) {
        qCWarning(lcSignIn) << "signing in failed:" << error.what();
        failure = failureText(error);
    }
    pos::DialogService::instance()->showAlert(pos::AlertKind::error, failure);
    co_return SignInOutcome{std::nullopt, true};
}

QCoro::Task<std::optional<QString>> AuthFunctions::getToken(QString email, QString password) {
    const SignInOutcome outcome = co_await requestToken(std::move(email), std::move(password));
    co_return outcome.token;
}
