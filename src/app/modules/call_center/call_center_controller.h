#pragma once

#include "app/core/functions/latest_load.h"
#include "app/models/order/order_model.h"
#include "app/models/public/customer_search_model.h"
#include "platform/core/observable.h"

#include <QObject>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// Finds a customer by phone or name and lists every order of the one chosen. The hits, the choice
// and the orders stay until the screen closes.
class CallCenterController : public QObject {
    Q_OBJECT
public:
    explicit CallCenterController(QObject* parent = nullptr);

    // The field's text changed: from the third character on, each change searches.
    void searchTextChanged(const QString& text);
    // Shows only the latest search's hits; a failed search keeps the previous ones.
    QCoro::Task<> getCustomers(QString text);
    // Keeps the hit and starts loading its orders; a hit without an id loads nothing.
    void selectCustomer(const CustomerSearchModel& customer);
    // Back to the search on a narrow window; the hits and the orders stay.
    void clearSelection();
    // Every order of the customer, of any type and state. A failed load keeps the indicator
    // until another customer's orders arrive.
    QCoro::Task<> getOrders(qint64 userId);

    pos::Observable<std::vector<CustomerSearchModel>> customers;
    pos::Observable<std::vector<OrderModel>> orders;
    pos::Observable<std::optional<CustomerSearchModel>> selectedCustomer{std::nullopt};
    pos::Observable<bool> isLoading{false};

private:
    pos::LatestLoad customersLoad_{{.failureMessage = QStringLiteral("تعذر البحث عن العملاء")}};
    pos::LatestLoad ordersLoad_{{.failureMessage = QStringLiteral("تعذر تحميل طلبات العميل"),
                                 .isLoading = &isLoading,
                                 .onFailure = pos::FailedLoad::keepsLoading}};
};
