#pragma once

#include "app/core/functions/latest_load.h"
#include "app/models/order/order_model.h"
#include "platform/core/clock.h"
#include "platform/core/observable.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// The open scheduled orders over a range of days, one section a day. Nothing loads until the
// user searches.
class ScheduledOrdersController : public QObject {
    Q_OBJECT
public:
    explicit ScheduledOrdersController(pos::Clock& clock = pos::Clock::system(),
                                       QObject* parent = nullptr);

    // The days the boxes show, each from its midnight; picking does not search. A box without a
    // day keeps its date.
    void setDates(const std::optional<QDate>& from, const std::optional<QDate>& to);
    // Loads the range's orders without waiting, and shows its days at once with the orders
    // there are.
    void search();
    // The open, uncollected orders scheduled within the range. A failed load keeps the orders
    // shown and tells the user.
    QCoro::Task<> getOrders();
    // Every calendar day from the from date to the to date; none when the range is inverted.
    void getDays();

    // The orders of `day` among the last reply, in its order. An order without a time counts as
    // scheduled now.
    std::vector<OrderModel> ordersOn(const QDate& day) const;

    pos::Clock& clock() const { return clock_; }

    pos::Observable<QDateTime> fromDate;
    pos::Observable<QDateTime> toDate;
    pos::Observable<std::vector<QDate>> days;
    pos::Observable<std::vector<OrderModel>> orders;
    // The search button takes no second tap while a search runs.
    pos::Observable<bool> isSearching{false};

private:
    pos::Clock& clock_;
    pos::LatestLoad ordersLoad_{{.failureMessage = QStringLiteral("تعذر تحميل الطلبات المجدولة"),
                                 .isRunning = &isSearching}};
};
