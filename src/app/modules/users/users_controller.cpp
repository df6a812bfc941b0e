/*
 * Loads the employees into observables: onInit() launches getUsers(), which fills the list on
 * success, while a failure empties it.
 */
#include "app/modules/users/users_controller.h"

#include "app/data/online/users_remote_datasource.h"
#include "platform/core/task_launcher.h"

UsersController::UsersController(QObject* parent)
    : QObject(parent)
    , usersLoad_({.failureMessage = QStringLiteral("تعذر تحميل الموظفين"),
                  .onFailed =
                      [this] {
                          // Both outcomes set the list before clearing isLoading, so the indicator
                          // does not drop while the old list still stands.
                          users.set({});
                          isLoading.set(false);
                      }},
                 this) {}

void UsersController::onInit() {
    pos::launch(getUsers(), "employees");
}

QCoro::Task<> UsersController::getUsers() {
    auto show = [this](std::vector<ProfileModel> list) {
        users.set(std::move(list));
        isLoading.set(false);
    };
    co_await usersLoad_.run(UsersRemoteDatasource().getUsers(), show);
}
