#pragma once

#include "app/data/online/response_model.h"
#include "app/models/employee/profile_model.h"

#include <qcoro/qcorofwd.h>
#include <vector>

// The vendor's staff accounts and the roles they may hold. Holds nothing: make one for each call.
// Every call fails (throws) when the request fails or its reply does not read, so that the screen
// can tell the user.
class UsersRemoteDatasource {
public:
    QCoro::Task<std::vector<ProfileModel>> getUsers();
    QCoro::Task<std::vector<RoleModel>> getRoles();
    // Creates an employee, or changes the one whose id the record carries.
    QCoro::Task<ResponseModel> storeUser(ProfileModel user);
    QCoro::Task<ResponseModel> resetPassword(qint64 id, QString password);
    // Switches the employee between active and inactive.
    QCoro::Task<ResponseModel> changeStatus(qint64 id);
};
