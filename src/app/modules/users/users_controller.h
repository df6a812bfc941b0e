#pragma once

#include "app/core/functions/latest_load.h"
#include "app/models/employee/profile_model.h"
#include "platform/core/observable.h"

#include <QObject>
#include <qcoro/qcorotask.h>
#include <vector>

// The staff screen's employees.
class UsersController : public QObject {
    Q_OBJECT
public:
    explicit UsersController(QObject* parent = nullptr);

    // In reply order; empty after a list that failed.
    pos::Observable<std::vector<ProfileModel>> users;
    // Set until the first list has come (or failed); a reload keeps the grid on screen.
    pos::Observable<bool> isLoading{true};

    // Loads the list without waiting for it.
    void onInit();
    QCoro::Task<> getUsers();

private:
    pos::LatestLoad usersLoad_;
};
