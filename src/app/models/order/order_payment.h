#pragma once

#include "app/models/order/order_model.h"
#include "platform/core/json/value_fwd.h"

// One scheduled payment of an order. Its fields are changed in place by the payment form.
struct OrderPayment {
    qint64 id = 0;
    qint64 orderId = 0;
    OptText transactionRef;
    Number amount;
    QString paymentStatus;
    QString paymentMethod;
    QString date;
    OptInt adminId;
    // Never read from a reply: the decimal text of id when an existing payment is edited, none for
    // a new payment.
    OptText paymentId;
    OptText createdAt;
    std::optional<OrderModel> order;

    static OrderPayment fromJson(const reading::Value& json);
    // The form body that stores the payment.
    nlohmann::ordered_json toJson() const;

    // The payment as a percentage of its order's amount (of 1 when it has no order). An order
    // amount of 0 gives a non-finite ratio.
    double paymentRatio() const;
};

// The acting user of a log entry.
struct Logable {
    OptInt id;
    OptText fName;
    OptText lName;

    static Logable fromJson(const reading::Value& json);
};

// One entry of an order's log.
struct LogModel {
    OptInt id;
    OptInt logableId;
    OptText logableType;
    OptText actionType;
    OptText model;
    OptInt modelId;
    OptText actionDetails;
    OptText ipAddress;
    OptText beforeState;
    OptText afterState;
    OptInt restaurantId;
    OptText createdAt;
    OptText updatedAt;
    std::optional<Logable> logable;

    static LogModel fromJson(const reading::Value& json);
};

// The summary that closing the cash shift returns.
struct CloseShiftModel {
    Number total;
    Number inHand;
    Number settlement;

    // The whole summary is checked, also the values it does not keep.
    static CloseShiftModel fromJson(const reading::Value& json);
};

// Order statistics: a record nothing fills yet.
struct OrderStatisticsModel {};
