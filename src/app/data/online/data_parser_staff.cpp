#include "app/data/online/data_parser_staff.h"

#include "app/data/online/api_request.h"
#include "app/data/online/list_request.h"
#include "app/data/online/reading_off_thread.h"
#include "app/data/online/reply_reading.h"

QCoro::Task<std::vector<EmployeeModel>> DataParser::getEmployees() {
    auto reading = replies::getList<EmployeeModel>(endPoints().vendorEmployees, nullptr);
    co_return co_await std::move(reading);
}

QCoro::Task<std::vector<RestaurantModel>> DataParser::getRestaurants() {
    const pos::ApiReply reply =
        co_await ApiRequest::getRequest(endPoints().restaurants, nullptr, true);
    co_return co_await replies::readOffThread(reply, &replies::dataList<RestaurantModel>);
}

QCoro::Task<std::vector<ZoneModel>> DataParser::getZones() {
    const pos::ApiReply reply =
        co_await ApiRequest::getRequest(endPoints().zonesList, nullptr, true);
    co_return co_await replies::readOffThread(reply, &replies::dataList<ZoneModel>);
}
