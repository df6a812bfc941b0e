/*
 * Reads an order's stamps by walking one table that pairs each TrailStamp with its JSON key, and
 * finds them again by scanning the short list that was kept. A new stamp needs both an enum value
 * and a table row: without the row readTrail does not look for it and stamp returns none.
 */
#include "app/models/order/order_trail.h"

#include "app/models/reading/fields.h"

#include <array>
#include <iterator>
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
    // Gathered first, so that the trail is allocated once and no larger than what it holds.
    std::array<Stamp, stampKeys.size()> present;
    // Serves as the next free slot and as the final length: if only "pending" and "delivered" are
    // sent, they land in slots 0 and 1 and count ends at 2.
    std::size_t count = 0;
    for (const auto& [which, key] : stampKeys) {
        if (OptText text = f.text(key))
            present[count++] = {which, std::move(*text)};
    }
    // assign replaces the old contents, so reading a second time does not pile up stamps. Only the
    // first count slots are moved, as the rest were not filled.
    stamps_.assign(std::make_move_iterator(present.begin()),
                   std::make_move_iterator(present.begin() + std::ptrdiff_t(count)));
    edited = f.integer("edited");
    vehicleId = f.integer("vehicle_id");
}
