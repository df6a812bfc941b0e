#pragma once

#include "app/models/field_types.h"

namespace reading {
class Fields;
}

// What the back-end stamps on an order as it moves along, in both of the forms an order comes
// in: the time of each step (texts as sent) and who or what did what.
struct OrderTrail {
    OptText callback;
    OptText otp;
    OptText pending;
    OptText accepted;
    OptText confirmed;
    OptText processing;
    OptText handover;
    OptText pickedUp;
    OptText delivered;
    OptText canceled;
    OptText refundRequested;
    OptText refunded;
    OptText failed;
    OptText adjusment;
    OptInt edited;
    OptText freeDeliveryBy;
    OptText refundRequestCanceled;
    OptText cancellationReason;
    OptText canceledBy;
    OptText taxStatus;
    OptText couponCreatedBy;
    OptInt vehicleId;
    OptText discountOnProductBy;

    void readTrail(const reading::Fields& f);
};
