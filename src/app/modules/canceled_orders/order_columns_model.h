#pragma once

#include "app/core/functions/counter_periods.h"
#include "app/models/order/order_model.h"
#include "platform/core/list_model.h"

#include <QDateTime>
#include <functional>
#include <optional>
#include <vector>

// What a column of an order list shows.
enum class OrderColumn {
    code,
    lines,
    cashier,
    deliveryMan,
    deliveryCounter,
    customer,
    type,
    deliveryState,
    paymentMethod,
    paymentStatus,
    deliveryFee,
    amount,
    createdAt,
    canceledAt,
};

// An order list's row: its texts, made once a reload, and what its delivery counter needs.
struct OrderColumnsRow {
    qint64 orderId = 0;
    std::vector<QString> texts;
    // Picked up and not yet delivered: the delivery counter runs.
    bool onTheWay = false;
    bool delivered = false;
    std::optional<QDateTime> pickedUpAt;
};

// An order list's rows under the columns it is made with. The delivery counter is worked out as
// it is drawn, each row keeping its own one-minute period from its first drawing, so that no
// cell needs a timer.
class OrderColumnsModel : public pos::ListModel<OrderColumnsRow> {
public:
    enum Role {
        // The order's id, 0 when it has none.
        orderIdRole = Qt::UserRole + 1,
    };
    // The delivery man's display name for an order's "delivery_man_id"; empty when unknown.
    using DeliveryManName = std::function<QString(const OptInt& deliveryManId)>;

    OrderColumnsModel(std::vector<OrderColumn> columns, pos::Clock& clock,
                      QObject* parent = nullptr);

    // Replaces every row. An order still listed keeps its counter's period.
    void setOrders(const std::vector<OrderModel>& orders, const DeliveryManName& deliveryMan = {});
    // The row is being drawn: its counter's period starts at its first drawing.
    void rowDrawn(int row);
    // Tells the views of the counters among rows first to last whose minute has turned.
    void refreshCounters(int first, int last);

    // Where a kind of column stands; -1 when this list has none.
    int columnOf(OrderColumn column) const;
    static QString heading(OrderColumn column);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    OrderColumnsRow makeRow(const OrderModel& order, const DeliveryManName& deliveryMan) const;
    QString text(OrderColumn column, const OrderModel& order,
                 const DeliveryManName& deliveryMan) const;

    std::vector<OrderColumn> columns_;
    pos::CounterPeriods periods_;
};

// The names of the order's products, each followed by " |"; a line without its product adds the
// separator alone.
QString productNames(const OrderModel& order);
