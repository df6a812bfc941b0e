#pragma once

#include "app/core/functions/latest_load.h"
#include "app/core/functions/resend_guard.h"
#include "app/models/employee/profile_model.h"
#include "app/models/order/master_data.h"
#include "app/models/order/order_model.h"
#include "app/models/public/delivery_men_model.h"
#include "app/models/public/restaurant_model.h"
#include "platform/core/clock.h"
#include "platform/core/observable.h"

#include <QDateTime>
#include <QObject>
#include <QTime>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

struct OrdersQuery;

// The till's reconciliation: a period's orders under the chosen filters, their totals by type
// and the settlement with the delivery men, collecting the cash of the ticked orders and closing
// the day by collecting every order still uncollected.
class TreasuryReviewController : public QObject {
    Q_OBJECT
public:
    explicit TreasuryReviewController(pos::Clock& clock = pos::Clock::system(),
                                      QObject* parent = nullptr);

    // Loads the staff, the hall workers, the branches and the delivery men, and shows the orders
    // not yet collected once the user searches: no orders are read here.
    void onInit();
    // The employees, then the hall workers, then the branches; a failed one ends the chain.
    QCoro::Task<> getEmployees();
    // Every delivery man of the vendor, active or not.
    QCoro::Task<> getDeliveryMen();
    // The list under the filters. The latest request's reply is shown and ticks every order; a
    // failed load keeps the list and the ticks.
    QCoro::Task<> getOrders();
    // Opens the web orders report with the filters (the first branch, no hall worker), then shows
    // the same list.
    QCoro::Task<> exportToExcel();
    // Marks the ticked orders' cash collected, tells a failure, and reloads either way.
    QCoro::Task<> cashCollected();
    // Marks every uncollected order collected, whatever the filters, and reloads.
    QCoro::Task<> closeDay();
    // The buttons' confirmations; "نعم" closes the dialog and starts the operation. After a lost
    // reply, the next press (of the same ticks, for the collection) asks whether to send again
    // instead.
    void confirmCashCollected();
    void confirmCloseDay();
    void changeFiltersVisibility();

    // Ticks or unticks the order of that row.
    void setTicked(int row, bool ticked);
    bool isTicked(const OrderModel& order) const;
    // Opens the order of that row.
    void openOrder(int row) const;

    // The sum of the listed orders' amounts, of one order type when given.
    double total(const std::optional<QString>& orderType = std::nullopt) const;
    double totalDeliveryFee() const;
    // The restaurant's fixed due of 5 for every delivery order.
    double totalDeliveryRestaurant() const;
    // The cash to receive from the delivery men.
    double deliveryReceipt() const;

    // A date as the requests and the date boxes show it.
    QString dateFormat(const QDateTime& moment) const;
    // Only an administrator filters by order type.
    static bool mayFilterByOrderType();

    pos::Observable<QDateTime> fromDate;
    pos::Observable<QDateTime> toDate;
    pos::Observable<QTime> fromTime{QTime(0, 0)};
    pos::Observable<QTime> toTime;
    pos::Observable<std::vector<EmployeeModel>> employees;
    pos::Observable<std::vector<OrderModel>> orders;
    pos::Observable<std::vector<DeliveryMenModel>> deliveryMen;
    pos::Observable<std::optional<DeliveryMenModel>> selectedDeliveryMan{std::nullopt};
    pos::Observable<std::vector<MasterData>> waiters;
    pos::Observable<std::optional<MasterData>> selectedWaiter{std::nullopt};
    pos::Observable<OptInt> selectedCashierId{std::nullopt};
    pos::Observable<OptText> selectedStatus{std::nullopt};
    pos::Observable<OptText> selectedOrderType{std::nullopt};
    pos::Observable<bool> isLoading{false};
    std::vector<RestaurantModel> restaurants;
    pos::Observable<std::vector<qint64>> selectedOrderIds;
    pos::Observable<OptInt> cashCollectedFilter{std::nullopt};
    pos::Observable<bool> filtersVisible{true};
    // While a collection or the closing of the day runs, and the reload after it; its buttons
    // take no press meanwhile.
    pos::Observable<bool> isCollecting{false};
    // While a search or an export runs: "بحث" and "استخراج Excel" take no press meanwhile, so
    // that a press opens the browser once.
    pos::Observable<bool> isSearching{false};

    pos::Clock& clock() const { return clock_; }

private:
    OrdersQuery listQuery() const;
    QCoro::Task<> loadOrders(OrdersQuery query);
    // Posts the ids and tells a failure, a lost reply through `resend`; true when the back-end
    // took them.
    QCoro::Task<bool> collect(std::vector<qint64> ids,
                              pos::ResendGuard TreasuryReviewController::*resend,
                              QByteArray content);
    // The ticked orders, as a collection of them is told from another.
    QByteArray tickedContent() const;

    pos::Clock& clock_;
    pos::LatestLoad ordersLoad_{{.failureMessage = QStringLiteral("تعذر تحميل الطلبات"),
                                 .isLoading = &isLoading,
                                 .isRunning = &isSearching}};
    pos::LatestLoad staffLoad_{{.failureMessage = QStringLiteral("تعذر تحميل الموظفين")}};
    pos::LatestLoad deliveryMenLoad_{{.failureMessage = QStringLiteral("تعذر تحميل عمال التوصيل")}};
    pos::ResendGuard collectResend_{
        QStringLiteral("قد يكون التحصيل قد تم. راجع حالة التحصيل في القائمة قبل الإرسال مرة أخرى")};
    pos::ResendGuard closeDayResend_{QStringLiteral(
        "قد تكون الوردية قد أُغلقت. راجع حالة التحصيل في القائمة قبل الإرسال مرة أخرى")};
};
