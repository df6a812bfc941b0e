#pragma once

#include "app/enums/new_order_params.h"
#include "app/enums/order_types.h"
#include "platform/core/observable.h"

#include <QObject>
#include <QString>
#include <optional>

// The point-of-sale screen's state. The cart totals read the order type and the discount.
class NewOrderController : public QObject {
    Q_OBJECT
public:
    // Without an argument the screen starts a new order; with an order id it edits that order.
    explicit NewOrderController(std::optional<NewOrderParams> params, QObject* parent = nullptr);

    const std::optional<NewOrderParams>& params() const { return params_; }

    pos::Observable<OrderTypes> orderType{OrderTypes::takeaway};
    // "amount" or "percentage".
    pos::Observable<QString> discountType{QStringLiteral("amount")};
    pos::Observable<double> discount{0.0};

private:
    std::optional<NewOrderParams> params_;
};
