#include "app/data/online/users_remote_datasource.h"

#include "app/data/online/api_request.h"
#include "app/data/online/end_points.h"
#include "app/data/online/reading_off_thread.h"
#include "app/data/online/reply_reading.h"

#include <qcoro/qcorotask.h>

using nlohmann::ordered_json;

QCoro::Task<std::vector<ProfileModel>> UsersRemoteDatasource::getUsers() {
    const pos::ApiReply reply =
        co_await ApiRequest::getRequest(endPoints().employeeList, nullptr, true);
    co_return co_await replies::readOffThread(reply, &replies::dataList<ProfileModel>);
}

QCoro::Task<std::vector<RoleModel>> UsersRemoteDatasource::getRoles() {
    const pos::ApiReply reply =
        co_await ApiRequest::getRequest(endPoints().employeeRules, nullptr, true);
    co_return co_await replies::readOffThread(reply, &replies::dataList<RoleModel>);
}

QCoro::Task<ResponseModel> UsersRemoteDatasource::storeUser(ProfileModel user) {
    const pos::ApiReply reply =
        co_await ApiRequest::postRequest(user.toJson(), endPoints().employeeStore, true);
    co_return ResponseModel::fromMap(reply.data);
}

QCoro::Task<ResponseModel> UsersRemoteDatasource::resetPassword(qint64 id, QString password) {
    const ordered_json body{{"id", id}, {"nPassword", replies::text(password)}};
    const pos::ApiReply reply =
        co_await ApiRequest::putRequest(body, endPoints().employeeChangePassword);
    co_return ResponseModel::fromMap(reply.data);
}

QCoro::Task<ResponseModel> UsersRemoteDatasource::changeStatus(qint64 id) {
    const ordered_json body{{"id", id}};
    const pos::ApiReply reply =
        co_await ApiRequest::putRequest(body, endPoints().employeeChangeStatus);
    co_return ResponseModel::fromMap(reply.data);
}
