#include "app/modules/login/login_controller.h"

#include "app/data/online/api_request.h"
#include "app/services/auth/auth_functions.h"
#include "app/services/auth/remembered_sign_in.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/dialog_service.h"

#include <QPointer>

LoginController::LoginController(QObject* parent)
    : QObject(parent) {}

QCoro::Task<> LoginController::login() {
    if (signingIn() || !formKey.validate())
        co_return;
    QPointer<LoginController> guard(this);
    signingIn.set(true);
    const QString pairEmail = email.value_or(QString());
    const QString pairPassword = password.value_or(QString());
    const SignInOutcome outcome = co_await AuthFunctions().requestToken(pairEmail, pairPassword);
    if (!guard)
        co_return;
    token = outcome.token;
    signingIn.set(false);
    // A failure has been told already: one alert, naming the real cause.
    if (outcome.failed)
        co_return;
    if (!token) {
        pos::DialogService::instance()->showAlert(pos::AlertKind::error,
                                                  QStringLiteral("تأكد من بيانات تسجيل الدخول "));
        co_return;
    }
    ApiRequest::createSignedInClient(*token);
    openHome();
    // An unticked box also forgets an older remembered account, which the next start or a
    // refresh would otherwise sign in as.
    if (rememberMe())
        co_await saveSignInInfo();
    else
        co_await forgetSignInInfo();
}

QCoro::Task<> LoginController::saveSignInInfo() {
    QString pairEmail = email.value_or(QString());
    QString pairPassword = password.value_or(QString());
    co_await rememberSignInInfo(std::move(pairEmail), std::move(pairPassword));
}
