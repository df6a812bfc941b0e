#pragma once

#include "app/models/order/order_details_model.h"
#include "app/models/public/delivery_men_model.h"
#include "platform/core/observable.h"

#include <QObject>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// One order in full and every action on it: paying, cancelling, editing, printing and assigning
// a delivery man. Each action reloads this order only.
class OrderDetailsController : public QObject {
    Q_OBJECT
public:
    explicit OrderDetailsController(int orderId, QObject* parent = nullptr);

    // Starts reading the delivery men and the order, waiting for neither.
    void onInit();
    // Reads the order. When reloads overlap, an older reply never replaces a newer one's order.
    // A failed read keeps what is shown (and the loading state) and tells the user.
    QCoro::Task<> getOrderDetails();
    // The active delivery men, once a visit; a failed read leaves the list empty.
    QCoro::Task<> getDeliveryMen();

    // "تم الدفع": an unpaid order, for the permission the order's type asks.
    bool showPaidButton() const;
    // Marks the order paid, then closes it as delivered and reloads, both at once. When the
    // payment cannot be sent, nothing follows. A press while an action runs sends nothing.
    QCoro::Task<> updatePaymentStatus();
    // Sets "delivered"; a reload follows when the back-end agrees.
    QCoro::Task<> updateOrderStatus();
    // Reloads when the back-end agrees; otherwise says the order cannot be cancelled.
    QCoro::Task<> cancelOrder();
    // Posts the delivery man, then reloads whatever the reply says.
    QCoro::Task<> assignDelivery(qint64 deliveryManId);

    // The action row and the end drawer, for the order shown.
    bool canPrint() const;
    bool canEdit() const;
    bool canCancel() const;
    bool showsDeliveryMenPanel() const;

    // The user's actions. Cancelling and assigning ask first; "نعم" sends and closes the
    // confirmation before the reply.
    void confirmCancel();
    void confirmAssignDelivery(const DeliveryMenModel& man);
    // A delivery order needs its delivery man first; otherwise the printing window opens. Either
    // way the order reloads at once.
    void printOrder();
    // Replaces this screen with the till, editing the order.
    void editOrder();

    // The order shown, if any.
    const Order* order() const;
    int orderId() const { return orderId_; }

    pos::Observable<std::vector<DeliveryMenModel>> deliveryMen;
    pos::Observable<bool> isLoading{true};
    pos::Observable<std::optional<OrderDetailsModel>> orderDetails{std::nullopt};
    // True from an action's press until its request and what follows it (the next request, the
    // reloads) have ended: its buttons are disabled meanwhile.
    pos::Observable<bool> isSending{false};

Q_SIGNALS:
    // A delivery man's assignment has been sent: the drawer that offered him closes.
    void deliveryAssignmentStarted();

private:
    class Sending;

    // One action's request, its buttons disabled meanwhile. None when it could not be sent or its
    // reply not read; the user has been told.
    template <class T> QCoro::Task<std::optional<T>> send(QCoro::Task<T> request, const char* what);
    // Starts a step that follows an action, the action's buttons staying disabled until it ends.
    void followUp(QCoro::Task<> step, const char* what);
    QCoro::Task<> whileSending(QCoro::Task<> step);

    int orderId_;
    // Numbers the reads of the order, so that only a newer one's reply replaces the order shown.
    quint64 detailsRead_ = 0;
    quint64 detailsShown_ = 0;
    int sending_ = 0;
};
