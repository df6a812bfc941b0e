#include "app/core/functions/refresh_board.h"

#include "app/modules/home/home_controller.h"
#include "app/services/auth/auto_sign_in.h"
#include "platform/core/task_launcher.h"

QCoro::Task<> refreshBoard(QPointer<HomeController> home) {
    co_await autoSignIn();
    if (!home)
        co_return;
    // The bar does not wait for the board: its own loading state shows the reload.
    pos::launch(home->getOrders(), "refreshing the orders");
    pos::launch(home->getPOSRequiredData(), "refreshing the tables and waiters");
}
