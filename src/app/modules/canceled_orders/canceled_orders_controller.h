#pragma once

#include "app/core/functions/latest_load.h"
#include "app/models/order/order_model.h"
#include "platform/core/clock.h"
#include "platform/core/observable.h"

#include <QDateTime>
#include <QObject>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// The cancelled orders between two dates, today's when the screen opens.
class CanceledOrdersController : public QObject {
    Q_OBJECT
public:
    explicit CanceledOrdersController(pos::Clock& clock = pos::Clock::system(),
                                      QObject* parent = nullptr);

    // Starts loading today's cancelled orders without waiting.
    void onInit();
    // The days the boxes show, each from its midnight; picking does not search. A box without a
    // day keeps its date.
    void setDates(const std::optional<QDate>& from, const std::optional<QDate>& to);
    // The range's cancelled orders, as the dates stand. A failed load keeps the indicator and
    // tells the user; "بحث" sends it again.
    QCoro::Task<> getCanceledOrders();

    pos::Clock& clock() const { return clock_; }

    pos::Observable<std::vector<OrderModel>> orders;
    pos::Observable<bool> isLoading{true};
    pos::Observable<QDateTime> fromDate;
    pos::Observable<QDateTime> toDate;
    // The search button takes no second tap while a search runs.
    pos::Observable<bool> isSearching{false};

private:
    pos::Clock& clock_;
    pos::LatestLoad ordersLoad_{{.failureMessage = QStringLiteral("تعذر تحميل الطلبات الملغية"),
                                 .isLoading = &isLoading,
                                 .onFailure = pos::FailedLoad::keepsLoading,
                                 .isRunning = &isSearching}};
};
