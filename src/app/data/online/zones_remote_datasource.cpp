#include "app/data/online/zones_remote_datasource.h"

#include "app/data/online/api_request.h"
#include "app/data/online/end_points.h"
#include "app/data/online/reading_off_thread.h"
#include "app/data/online/reply_reading.h"

#include <qcoro/qcorotask.h>

QCoro::Task<std::vector<ZonesGetModel>> ZonesRemoteDatasource::getZones() {
    const pos::ApiReply reply =
        co_await ApiRequest::getRequest(endPoints().zonesList, nullptr, true);
    co_return co_await replies::readOffThread(reply, &replies::dataList<ZonesGetModel>);
}

QCoro::Task<ResponseModel> ZonesRemoteDatasource::storeZone(ZoneModel zone) {
    const pos::ApiReply reply =
        co_await ApiRequest::postRequest(zone.toJson(), endPoints().zonesStore, true);
    co_return ResponseModel::fromMap(reply.data);
}

QCoro::Task<ResponseModel> ZonesRemoteDatasource::deleteZone(qint64 id) {
    const pos::ApiReply reply = co_await ApiRequest::deleteRequest(endPoints().zoneDelete(id));
    co_return ResponseModel::fromMap(reply.data);
}
