#include "app/core/functions/refresh_board.h"

#include "app/modules/home/home_controller.h"
#include "app/services/auth/auto_sign_in.h"

QCoro::Task<> refreshBoard(QPointer<HomeController> home) {
    co_await autoSignIn();
    if (!home)
        co_return;
}
