#pragma once

#include "app/core/functions/latest_load.h"
#include "app/models/order/order_model.h"
#include "app/models/public/delivery_men_model.h"
#include "platform/core/clock.h"
#include "platform/core/observable.h"

#include <QObject>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// The delivery orders whose cash is not collected yet, of one delivery man or of all. Only the
// active delivery men load when the screen opens; the orders load on "بحث".
class DeliveryManOrdersController : public QObject {
    Q_OBJECT
public:
    explicit DeliveryManOrdersController(pos::Clock& clock = pos::Clock::system(),
                                         QObject* parent = nullptr);

    // Starts reading the active delivery men without waiting.
    void onInit();
    // The active delivery men; a failed read leaves the picker empty and tells the user.
    QCoro::Task<> getData();
    // Choosing a man does not search.
    void selectDeliveryMan(const DeliveryMenModel& man);
    // The chosen man's orders, or everyone's. A failed load keeps the indicator and tells the
    // user; "بحث" sends it again.
    QCoro::Task<> getOrders();

    // The display name of the active delivery man with this id; empty when there is none.
    QString deliveryManName(const OptInt& id) const;

    pos::Clock& clock() const { return clock_; }

    pos::Observable<std::vector<OrderModel>> orders;
    pos::Observable<bool> isLoading{false};
    pos::Observable<std::vector<DeliveryMenModel>> deliveryMen;
    pos::Observable<std::optional<DeliveryMenModel>> selectedDeliveryMan{std::nullopt};
    // The search button takes no second tap while a search runs.
    pos::Observable<bool> isSearching{false};

private:
    pos::Clock& clock_;
    pos::LatestLoad menLoad_{{.failureMessage = QStringLiteral("تعذر تحميل عمال التوصيل")}};
    pos::LatestLoad ordersLoad_{{.failureMessage = QStringLiteral("تعذر تحميل طلبات التوصيل"),
                                 .isLoading = &isLoading,
                                 .onFailure = pos::FailedLoad::keepsLoading,
                                 .isRunning = &isSearching}};
};
