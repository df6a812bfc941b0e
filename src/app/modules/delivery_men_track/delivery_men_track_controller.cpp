#include "app/modules/delivery_men_track/delivery_men_track_controller.h"

#include "app/data/online/data_parser.h"
#include "app/data/online/delivery_men_remote_data_source.h"
#include "platform/core/task_launcher.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kZoom = 14;
const QString kMarkerColor = QStringLiteral("0xf44336");

double wrappedLongitude(double longitude) {
    if (longitude >= -180 && longitude <= 180)
        return longitude;
    const double wrapped = std::fmod(longitude + 180, 360);
    return (wrapped < 0 ? wrapped + 360 : wrapped) - 180;
}

} // namespace

DeliveryMenTrackController::DeliveryMenTrackController(QObject* parent)
    : QObject(parent) {}

void DeliveryMenTrackController::onInit() {
    pos::launch(getDeliveryMen(), "delivery men to track");
}

QCoro::Task<> DeliveryMenTrackController::getDeliveryMen() {
    auto show = [this](std::vector<DeliveryMenModel> men) { deliveryMen.set(std::move(men)); };
    co_await menLoad_.run(DeliveryMenRemoteDataSource().getDeliveryMen(), show);
}

QCoro::Task<> DeliveryMenTrackController::selectDeliveryMan(DeliveryMenModel man) {
    const OptInt id = man.id;
    auto show = [this, id](std::vector<OrderModel> list) {
        orders.set(std::move(list));
        selectedDeliveryManId.set(id);
    };
    const OrdersQuery query{.deliveryManId = id};
    co_await ordersLoad_.run(DataParser().getOrders(query), show);
}

std::optional<pos::MapPosition> DeliveryMenTrackController::centerLatLng() const {
    const auto picked = selectedDeliveryManId();
    if (!picked)
        return std::nullopt;
    for (const DeliveryMenModel& man : deliveryMen())
        if (man.id == picked && man.latitude && man.longitude)
            return mapPositionOf(man);
    return std::nullopt;
}

pos::StaticMapRequest DeliveryMenTrackController::mapRequest() const {
    pos::StaticMapRequest map{.center = centerLatLng(), .zoom = kZoom};
    for (const DeliveryMenModel& man : deliveryMen())
        if (const auto position = mapPositionOf(man))
            map.markers.push_back({markerLabel(man), kMarkerColor, *position});
    return map;
}

std::optional<pos::MapPosition> mapPositionOf(const DeliveryMenModel& man) {
    if (!man.latitude || !man.longitude)
        return std::nullopt;
    return pos::MapPosition{std::clamp(*man.latitude, -90.0, 90.0),
                            wrappedLongitude(*man.longitude)};
}

QString markerLabel(const DeliveryMenModel& man) {
    const QString name = man.fName.value_or(QString());
    if (name.isEmpty())
        return QStringLiteral("X");
    // A letter outside the basic plane takes two code units.
    const qsizetype length = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(length).toUpper();
}
