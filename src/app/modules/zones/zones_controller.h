#pragma once

#include "app/core/functions/latest_load.h"
#include "app/models/zone/zone_model.h"
#include "platform/core/observable.h"

#include <QObject>
#include <qcoro/qcorotask.h>
#include <vector>

// The zones screen's delivery zones.
class ZonesController : public QObject {
    Q_OBJECT
public:
    explicit ZonesController(QObject* parent = nullptr);

    // In reply order; empty after a list that failed.
    pos::Observable<std::vector<ZonesGetModel>> zones;
    // Set until the first list has come (or failed); a reload keeps the grid on screen.
    pos::Observable<bool> isLoading{true};

    // Loads the list without waiting for it.
    void onInit();
    QCoro::Task<> getZones();

private:
    pos::LatestLoad zonesLoad_;
};
