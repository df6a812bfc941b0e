#pragma once

#include "app/core/functions/latest_load.h"
#include "app/core/functions/resend_guard.h"
#include "app/enums/payment_method.h"
#include "app/models/order/order_model.h"
#include "app/models/order/order_payment.h"
#include "app/models/public/customer_search_model.h"
#include "platform/core/clock.h"
#include "platform/core/observable.h"

#include <QDateTime>
#include <QObject>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// The instalments of orders paid by scheduled payment, with the orders of that payment method,
// over a period; records a new instalment or changes one.
class ScheduledPaymentsController : public QObject {
    Q_OBJECT
public:
    explicit ScheduledPaymentsController(std::optional<int> orderId,
                                         pos::Clock& clock = pos::Clock::system(),
                                         QObject* parent = nullptr);

    // Searches today's instalments (of the route's order, when one was given) and orders.
    void onInit();
    // Starts both lists without waiting for them; each shows its latest request's reply.
    void search();
    QCoro::Task<> getOrderPayments();
    QCoro::Task<> getOrders();
    // The customers whose phone or name holds the text; the latest keystroke's reply is listed.
    QCoro::Task<> getCustomers(QString text);
    // Saves the payment; once the back-end confirms, the instalments reload and the dialog
    // closes. Otherwise the dialog stays as it is. A press while one is saved is ignored. After a
    // lost reply the instalments reload too, and the same payment asks before it is sent again.
    QCoro::Task<> storePayment(OrderPayment payment);

    // The filters of the row above the tables; they request nothing by themselves.
    void setOrderFilter(const QString& text);
    void setTransactionRef(const QString& text);
    // The customer of that row of the phone search becomes the filter; the list empties.
    void pickCustomer(int row);
    // A tap on an order number lists that order's instalments.
    void showOrderPayments(int row);
    // A new payment, as "انشاء" opens it.
    OrderPayment newPayment() const;
    // The payment of that row, as "تعديل" opens it: marked, in the list too, to be saved as a
    // change of itself.
    std::optional<OrderPayment> editPayment(int row);
    // The dialog's unsaved edits of a listed payment show in its row until the list is read
    // again.
    void keepEdits(const OrderPayment& payment);
    // Opens an order's details.
    void openOrder(qint64 orderId) const;

    // A date as the requests, the date boxes and the dialog show it.
    QString dateFormat(const QDateTime& moment) const;

    // The payment methods this user may choose, in the drop-down's order: cash and visa, and for
    // the call centre and supervisors also cash on delivery and scheduled payment.
    static std::vector<PaymentMethod> offeredMethods();
    // Whether this user may print the listed orders: cashiers, administrators and supervisors.
    static bool mayPrintOrders();

    pos::Observable<std::vector<OrderModel>> orders;
    OptInt orderId;
    pos::Observable<std::vector<OrderPayment>> payments;
    pos::Observable<int> searchType{0};
    pos::Observable<bool> isLoading{true};
    pos::Observable<QDateTime> fromDate;
    pos::Observable<QDateTime> toDate;
    OptInt userId;
    OptText transactionRef;
    pos::Observable<std::vector<CustomerSearchModel>> customers;
    // While a payment is saved.
    pos::Observable<bool> isSaving{false};
    // While a search's two lists are on their way: "بحث" takes no press meanwhile.
    pos::Observable<bool> isSearching{false};

    pos::Clock& clock() const { return clock_; }

private:
    QCoro::Task<> sendPayment(OrderPayment payment);
    QCoro::Task<> searchBoth();

    pos::Clock& clock_;
    int searches_ = 0;
    pos::LatestLoad paymentsLoad_{{.failureMessage = QStringLiteral("تعذر تحميل الدفعات")}};
    pos::LatestLoad ordersLoad_{{.failureMessage = QStringLiteral("تعذر تحميل الطلبات")}};
    pos::LatestLoad customersLoad_{{.failureMessage = QStringLiteral("تعذر البحث عن العملاء")}};
    pos::ResendGuard resend_{
        QStringLiteral("قد تكون الدفعة قد حُفظت. راجع قائمة الدفعات قبل الإرسال مرة أخرى")};
};
