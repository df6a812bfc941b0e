#include "app/models/order/order_trail.h"

#include "app/models/reading/fields.h"

#include <array>
#include <utility>

namespace {

// Each stamp with the key it comes under.
constexpr std::array<std::pair<TrailStamp, const char*>, 21> stampKeys{{
    {TrailStamp::callback, "callback"},
    {TrailStamp::otp, "otp"},
    {TrailStamp::pending, "pending"},
    {TrailStamp::accepted, "accepted"},
    {TrailStamp::confirmed, "confirmed"},
    {TrailStamp::processing, "processing"},
    {TrailStamp::handover, "handover"},
    {TrailStamp::pickedUp, "picked_up"},
    {TrailStamp::delivered, "delivered"},
    {TrailStamp::canceled, "canceled"},
    {TrailStamp::refundRequested, "refund_requested"},
    {TrailStamp::refunded, "refunded"},
    {TrailStamp::failed, "failed"},
    {TrailStamp::adjusment, "adjusment"},
    {TrailStamp::freeDeliveryBy, "free_delivery_by"},
    {TrailStamp::refundRequestCanceled, "refund_request_canceled"},
    {TrailStamp::cancellationReason, "cancellation_reason"},
    {TrailStamp::canceledBy, "canceled_by"},
    {TrailStamp::taxStatus, "tax_status"},
    {TrailStamp::couponCreatedBy, "coupon_created_by"},
    {TrailStamp::discountOnProductBy, "discount_on_product_by"},
}};

} // namespace

OptText OrderTrail::stamp(TrailStamp which) const {
    for (const Stamp& s : stamps_)
        if (s.which == which)
            return s.text;
    return std::nullopt;
}

void OrderTrail::readTrail(const reading::Fields& f) {
    std::array<OptText, stampKeys.size()> read;
    size_t present = 0;
    for (size_t i = 0; i < stampKeys.size(); ++i)
        present += (read[i] = f.text(stampKeys[i].second)).has_value();
    stamps_.clear();
    stamps_.reserve(present);
    for (size_t i = 0; i < stampKeys.size(); ++i)
        if (read[i])
            stamps_.push_back({stampKeys[i].first, std::move(*read[i])});
    edited = f.integer("edited");
    vehicleId = f.integer("vehicle_id");
}
