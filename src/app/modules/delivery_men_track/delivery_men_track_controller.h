#pragma once

#include "app/core/functions/latest_load.h"
#include "app/models/order/order_model.h"
#include "app/models/public/delivery_men_model.h"
#include "platform/core/images/static_map.h"
#include "platform/core/observable.h"

#include <QObject>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// The delivery men with their last known positions on a map, and the orders of the man picked.
// The positions are those read when the screen opens; nothing polls them.
class DeliveryMenTrackController : public QObject {
    Q_OBJECT
public:
    explicit DeliveryMenTrackController(QObject* parent = nullptr);

    // Starts reading every delivery man, active or not, without waiting.
    void onInit();
    QCoro::Task<> getDeliveryMen();
    // Loads the man's orders of every kind and state; once they are in, he is the one picked.
    // Of quick picks the latest wins; a failed load keeps the orders and the pick.
    QCoro::Task<> selectDeliveryMan(DeliveryMenModel man);
    // The map's pane shows the map (true) or the picked man's orders.
    void setShowMap(bool map) { showMap.set(map); }

    // Where the picked man was last; none before a pick or for a man without a position.
    std::optional<pos::MapPosition> centerLatLng() const;
    // The map of the men's positions, centred on the picked man when he has one.
    pos::StaticMapRequest mapRequest() const;

    pos::Observable<std::vector<DeliveryMenModel>> deliveryMen;
    pos::Observable<std::vector<OrderModel>> orders;
    pos::Observable<bool> showMap{true};
    pos::Observable<std::optional<qint64>> selectedDeliveryManId{std::nullopt};

private:
    pos::LatestLoad menLoad_{{.failureMessage = QStringLiteral("تعذر تحميل عمال التوصيل")}};
    pos::LatestLoad ordersLoad_{
        {.failureMessage = QStringLiteral("تعذر تحميل طلبات عامل التوصيل")}};
};

// The man's position as the map writes it: the latitude held within ±90, the longitude brought
// into ±180. None unless both are known.
std::optional<pos::MapPosition> mapPositionOf(const DeliveryMenModel& man);
// His marker's letter: his first name's first letter upper-cased, X without a first name.
QString markerLabel(const DeliveryMenModel& man);
