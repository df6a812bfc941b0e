#pragma once

#include "app/data/online/response_model.h"
#include "app/models/employee/profile_model.h"
#include "app/models/public/delivery_men_model.h"

#include <qcoro/qcorotask.h>
#include <vector>

struct DeliveryMenFilters {
    OptInt active = {};
    OptInt status = {};
};

// The vendor's delivery men. Holds nothing: make one for each call.
class DeliveryMenRemoteDataSource {
public:
    using Filters = DeliveryMenFilters;

    QCoro::Task<std::vector<DeliveryMenModel>> getDeliveryMen(Filters filters = {});
    // Creates a delivery man, or changes the one whose id the profile carries.
    QCoro::Task<ResponseModel> store(ProfileModel profile);
    QCoro::Task<ResponseModel> resetPassword(qint64 id, QString password);
    // Switches the man's activity; the reply is not read.
    QCoro::Task<> activateDelivery(qint64 id);
};
