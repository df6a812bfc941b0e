#include "app/services/auth/auto_sign_in.h"

#include "app/data/online/api_request.h"
#include "app/services/auth/auth_functions.h"
#include "app/services/auth/remembered_sign_in.h"

QCoro::Task<bool> autoSignIn() {
    const std::optional<RememberedSignIn> remembered = co_await readSignInInfo();
    if (!remembered)
        co_return false;
    const std::optional<QString> token =
        co_await AuthFunctions().getToken(remembered->email, remembered->password);
    if (!token)
        co_return false;
    ApiRequest::createSignedInClient(*token);
    co_return true;
}
