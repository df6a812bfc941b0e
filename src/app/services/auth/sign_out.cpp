#include "app/services/auth/sign_out.h"

#include "app/core/functions/dialogs.h"
#include "app/data/online/api_request.h"
#include "app/services/auth/remembered_sign_in.h"
#include "platform/core/dialog_service.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/core/task_launcher.h"

#include <qcoro/qcorotask.h>

namespace {

QCoro::Task<> signOutConfirmed() {
    pos::DialogService::instance()->closeTopDialog();
    ApiRequest::dropSignedInClient();
    co_await forgetSignInInfo();
    pos::RouteStack::instance().restart();
}

} // namespace

void signOut() {
    areYouSure([] { pos::launch(signOutConfirmed(), "signing out"); },
               QStringLiteral("هل أنت متأكد من رغبتك في تسجيل الخروج؟"),
               QStringLiteral("تسجيل الخروج"));
}
