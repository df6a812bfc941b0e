#include "app/data/online/delivery_men_remote_data_source.h"

#include "app/data/online/api_request.h"
#include "app/data/online/end_points.h"
#include "app/data/online/list_request.h"
#include "app/data/online/reply_reading.h"
#include "app/models/json_writing.h"

using nlohmann::ordered_json;

QCoro::Task<std::vector<DeliveryMenModel>>
DeliveryMenRemoteDataSource::getDeliveryMen(Filters filters) {
    const ordered_json params{{"active", nullable(filters.active)},
                              {"status", nullable(filters.status)}};
    auto reading = replies::getList<DeliveryMenModel>(endPoints().deliveryMen, params);
    co_return co_await std::move(reading);
}

QCoro::Task<ResponseModel> DeliveryMenRemoteDataSource::store(ProfileModel profile) {
    const pos::ApiReply reply =
        co_await ApiRequest::postRequest(profile.toJson(), endPoints().deliveryManStore, true);
    co_return ResponseModel::fromMap(reply.data);
}

QCoro::Task<ResponseModel> DeliveryMenRemoteDataSource::resetPassword(qint64 id, QString password) {
    const ordered_json body{{"id", id}, {"nPassword", replies::text(password)}};
    const pos::ApiReply reply =
        co_await ApiRequest::putRequest(body, endPoints().deliveryManChangePassword);
    co_return ResponseModel::fromMap(reply.data);
}

QCoro::Task<> DeliveryMenRemoteDataSource::activateDelivery(qint64 id) {
    const ordered_json params{{"delivery_man_id", id}};
    co_await ApiRequest::getRequest(endPoints().activateDelivery, params, true);
}
