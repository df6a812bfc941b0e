/*
 * Launches a coroutine that awaits the status request and drops its reply; the request carries
 * just the id.
 */
#include "app/modules/users/user_status.h"

#include "app/data/online/users_remote_datasource.h"
#include "platform/core/task_launcher.h"

#include <qcoro/qcorotask.h>

namespace {

QCoro::Task<> sendStatus(qint64 id) {
    co_await UsersRemoteDatasource().changeStatus(id);
}

} // namespace

void changeUserStatus(qint64 id) {
    pos::launch(sendStatus(id), "employee status");
}
