#include "app/modules/zones/zones_controller.h"

#include "app/data/online/zones_remote_datasource.h"
#include "platform/core/task_launcher.h"

ZonesController::ZonesController(QObject* parent)
    : QObject(parent)
    , zonesLoad_({.failureMessage = QStringLiteral("تعذر تحميل المناطق"),
                  .onFailed =
                      [this] {
                          zones.set({});
                          isLoading.set(false);
                      }},
                 this) {}

void ZonesController::onInit() {
    pos::launch(getZones(), "zones");
}

QCoro::Task<> ZonesController::getZones() {
    auto show = [this](std::vector<ZonesGetModel> list) {
        zones.set(std::move(list));
        isLoading.set(false);
    };
    co_await zonesLoad_.run(ZonesRemoteDatasource().getZones(), show);
}
