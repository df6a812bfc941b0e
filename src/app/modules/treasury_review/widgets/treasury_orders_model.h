#pragma once

#include "app/core/widgets/records_model.h"
#include "app/models/order/order_model.h"

#include <QHash>

class TreasuryReviewController;

namespace pos {
class DataTable;
}

// The review's table: one row an order, its 13 columns, the first one's tick showing whether
// the order is among those to collect.
class TreasuryOrdersModel : public pos::RecordsModel<OrderModel> {
public:
    enum Column {
        code,
        lines,
        cashier,
        deliveryMan,
        hall,
        customer,
        type,
        payment,
        paid,
        fee,
        price,
        collected,
        time,
        columns
    };

    // The first column's tick, a truth value.
    static constexpr int tickedRole = Qt::UserRole + 1;

    explicit TreasuryOrdersModel(TreasuryReviewController& controller, QObject* parent = nullptr);

private:
    void readTypeLabels();

    // The order types' labels of this user, read once a list: the table is redrawn often.
    QHash<QString, QString> typeLabels_;
};

// The review's table over the controller's orders: the tick box and the order's code in the
// first column, the other cells selectable.
pos::DataTable* treasuryOrdersTable(TreasuryReviewController& controller);
