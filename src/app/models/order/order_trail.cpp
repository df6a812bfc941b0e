#include "app/models/order/order_trail.h"

#include "app/models/reading/fields.h"

void OrderTrail::readTrail(const reading::Fields& f) {
    callback = f.text("callback");
    otp = f.text("otp");
    pending = f.text("pending");
    accepted = f.text("accepted");
    confirmed = f.text("confirmed");
    processing = f.text("processing");
    handover = f.text("handover");
    pickedUp = f.text("picked_up");
    delivered = f.text("delivered");
    canceled = f.text("canceled");
    refundRequested = f.text("refund_requested");
    refunded = f.text("refunded");
    failed = f.text("failed");
    adjusment = f.text("adjusment");
    edited = f.integer("edited");
    freeDeliveryBy = f.text("free_delivery_by");
    refundRequestCanceled = f.text("refund_request_canceled");
    cancellationReason = f.text("cancellation_reason");
    canceledBy = f.text("canceled_by");
    taxStatus = f.text("tax_status");
    couponCreatedBy = f.text("coupon_created_by");
    vehicleId = f.integer("vehicle_id");
    discountOnProductBy = f.text("discount_on_product_by");
}
