#pragma once

#include "app/models/field_types.h"

#include <QString>
#include <vector>

namespace reading {
class Fields;
}

// The texts the back-end stamps on an order as it moves along: the time of each step and who or
// what did what, as sent.
enum class TrailStamp : quint8 {
    callback,
    otp,
    pending,
    accepted,
    confirmed,
    processing,
    handover,
    pickedUp,
    delivered,
    canceled,
    refundRequested,
    refunded,
    failed,
    adjusment,
    freeDeliveryBy,
    refundRequestCanceled,
    cancellationReason,
    canceledBy,
    taxStatus,
    couponCreatedBy,
    discountOnProductBy,
};

// An order's trail, in both of the forms an order comes in. Most stamps are absent on most
// orders, so only the present ones are kept: a list of a thousand orders would otherwise carry
// twenty-one empty texts for each.
struct OrderTrail {
    OptInt edited;
    OptInt vehicleId;

    // The stamp as sent; none when the order does not carry it.
    OptText stamp(TrailStamp which) const;

    void readTrail(const reading::Fields& f);

private:
    struct Stamp {
        TrailStamp which;
        QString text;
    };
    std::vector<Stamp> stamps_;
};
