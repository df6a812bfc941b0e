#pragma once

#include "app/data/online/response_model.h"
#include "app/models/zone/zone_model.h"

#include <qcoro/qcorofwd.h>
#include <vector>

// The back office's delivery zones. Holds nothing: make one for each call. Every call fails
// (throws) when the request fails or its reply does not read, so that the screen can tell the
// user.
class ZonesRemoteDatasource {
public:
    // The zones with everything the list carries; one zone that does not read fails the list.
    QCoro::Task<std::vector<ZonesGetModel>> getZones();
    // Creates a zone, or changes the one whose id it carries.
    QCoro::Task<ResponseModel> storeZone(ZoneModel zone);
    QCoro::Task<ResponseModel> deleteZone(qint64 id);
};
