#pragma once

#include "app/core/functions/counter_periods.h"
#include "app/models/order/order_model.h"
#include "platform/core/clock.h"
#include "platform/core/list_model.h"

#include <QDateTime>
#include <optional>
#include <vector>

// A board row: its texts, made once per reload, and the starts of its two minute counters.
struct BoardRow {
    // A counter's start, read from its text the first time the counter is drawn: a reload
    // makes every row, but only the rows on the screen draw their counters.
    struct CounterStart {
        QString text;
        mutable std::optional<std::optional<QDateTime>> read = {};
        const std::optional<QDateTime>& value() const;
    };

    qint64 orderId = 0;
    QString code;
    QString lines;
    QString status;
    QString type;
    QString customer;
    QString payment;
    QString amount;
    bool scheduled = false;
    CounterStart placedAt;
    bool pickedUp = false;
    CounterStart pickedUpAt;
};

// The board's rows, one an order, in the ten columns of the board's table. The two minute
// counters are worked out as they are drawn, each keeping its own one-minute period from the
// moment its row was first drawn, so that no cell needs a timer.
class OrderRowsModel : public pos::ListModel<BoardRow> {
public:
    enum Column {
        codeColumn,
        linesColumn,
        orderTimeColumn,
        deliveryTimeColumn,
        statusColumn,
        typeColumn,
        customerColumn,
        paymentColumn,
        amountColumn,
        actionsColumn,
        columnTotal
    };
    enum Role {
        // True in the payment column of a scheduled order: its text ends in the red mark.
        scheduledRole = Qt::UserRole + 1,
        // The order's id, 0 when it has none.
        orderIdRole,
    };
    // What the payment column appends for a scheduled order.
    static const QString scheduledMark;

    explicit OrderRowsModel(pos::Clock& clock = pos::Clock::system(), QObject* parent = nullptr);

    // Replaces every row. An order still on the board keeps its counters' period.
    void setOrders(const std::vector<OrderModel>& orders);

    // The row is being drawn: its counters' period starts at its first drawing.
    void rowDrawn(int row);
    // Tells the views of the counters among rows first to last whose minute has turned since
    // they were last drawn.
    void refreshCounters(int first, int last);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QVariant counter(int row, const std::optional<QDateTime>& start, int role) const;

    pos::CounterPeriods periods_;
};
