#include "app/models/order/order_model.h"

#include "app/models/reading/fields.h"
#include "app/models/reading/iso_date_time.h"

Food Food::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    return {
        .id = f.integer("id"),
        .name = f.text("name"),
        .description = f.text("description"),
        .image = f.text("image"),
        .categoryId = f.integer("category_id"),
        .categoryIds = f.text("category_ids"),
        .variations = f.text("variations"),
        .addOns = f.text("add_ons"),
        .attributes = f.text("attributes"),
        .choiceOptions = f.text("choice_options"),
        .price = f.lenientDecimal("price"),
        .tax = f.lenientDecimal("tax"),
        .taxType = f.text("tax_type"),
        .discount = f.integer("discount"),
        .discountType = f.text("discount_type"),
        .availableTimeStarts = f.text("available_time_starts"),
        .availableTimeEnds = f.text("available_time_ends"),
        .veg = f.integer("veg"),
        .status = f.integer("status"),
        .restaurantId = f.integer("restaurant_id"),
        .createdAt = f.text("created_at"),
        .updatedAt = f.text("updated_at"),
        .orderCount = f.integer("order_count"),
        .avgRating = f.integer("avg_rating"),
        .ratingCount = f.integer("rating_count"),
        .rating = f.text("rating"),
        .recommended = f.integer("recommended"),
        .slug = f.text("slug"),
    };
}

OrderListDetails OrderListDetails::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    return {
        .id = f.integer("id"),
        .foodId = f.integer("food_id"),
        .orderId = f.integer("order_id"),
        .price = f.lenientDecimal("price"),
        .variation = f.text("variation"),
        .addOns = f.text("add_ons"),
        .discountOnFood = f.number("discount_on_food"),
        .discountType = f.text("discount_type"),
        .quantity = f.strictNumber("quantity"),
        .taxAmount = f.strictDecimal("tax_amount"),
        .variant = f.text("variant"),
        .createdAt = f.text("created_at"),
        .updatedAt = f.text("updated_at"),
        .totalAddOnPrice = f.integer("total_add_on_price"),
        .food = f.record<Food>("food"),
    };
}

OrderModel OrderModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    OrderModel m;
    m.readTrail(f);
    m.id = f.integer("id");
    m.orderCode = f.textForm("order_code");
    m.userId = f.integer("user_id");
    m.adminId = f.integer("admin_id");
    m.orderAmount = f.strictDecimal("order_amount");
    m.couponDiscountAmount = f.strictDecimal("coupon_discount_amount");
    m.couponDiscountTitle = f.text("coupon_discount_title");
    m.paymentStatus = f.text("payment_status");
    m.orderStatus = f.text("order_status");
    m.table = f.record<MasterData, OptionalPart<MasterData>>("table");
    m.waiter = f.record<MasterData, OptionalPart<MasterData>>("waiter");
    m.totalTaxAmount = f.strictDecimal("total_tax_amount");
    m.paymentMethod = f.text("payment_method");
    m.transactionReference = f.text("transaction_reference");
    m.deliveryAddressId = f.integer("delivery_address_id");
    m.deliveryManId = f.integer("delivery_man_id");
    m.couponCode = f.text("coupon_code");
    m.orderNote = f.text("order_note");
    m.active = f.integerOr("active", 0);
    m.orderType = f.text("order_type");
    m.checked = f.integer("checked");
    m.restaurantId = f.integer("restaurant_id");
    m.createdAt = f.text("created_at");
    m.updatedAt = f.text("updated_at");
    m.deliveryCharge = f.integer("delivery_charge");
    m.scheduleAt = f.dateTime("schedule_at");
    m.address = f.record<DeliveryAddress, OptionalPart<DeliveryAddress>>("address");
    m.scheduled = f.integer("scheduled");
    m.restaurantDiscountAmount = f.integer("restaurant_discount_amount");
    m.originalDeliveryCharge = f.integer("original_delivery_charge");
    m.zoneId = f.integer("zone_id");
    m.dmTips = f.integer("dm_tips");
    m.processingTime = f.integer("processing_time");
    m.distance = f.textForm("distance");
    m.subscriptionId = f.text("subscription_id");
    m.cancellationNote = f.text("cancellation_note");
    m.taxPercentage = f.textForm("tax_percentage");
    m.deliveryInstruction = f.text("delivery_instruction");
    m.unavailableItemNote = f.text("unavailable_item_note");
    m.cutlery = f.boolean("cutlery");
    m.additionalCharge = f.integer("additional_charge");
    m.partiallyPaidAmount = f.integer("partially_paid_amount");
    m.orderProof = f.text("order_proof");
    m.isGuest = f.boolean("is_guest");
    m.restaurantName = f.text("restaurant_name");
    m.restaurantAddress = f.text("restaurant_address");
    m.restaurantPhone = f.text("restaurant_phone");
    m.restaurantLat = f.text("restaurant_lat");
    m.restaurantLng = f.text("restaurant_lng");
    m.restaurantLogo = f.text("restaurant_logo");
    m.restaurantDeliveryTime = f.text("restaurant_delivery_time");
    m.vendorId = f.integer("vendor_id");
    m.restaurantModel = f.text("restaurant_model");
    m.detailsCount = f.integer("details_count");
    m.cashCollected = f.integer("cash_collected");
    m.customer = f.record<Customer, OptionalPart<Customer>>("customer");
    m.details = f.list<OrderListDetails>("details");
    return m;
}

PaymentMethod OrderModel::payment() const {
    return paymentMethodFromWire(paymentMethod);
}

OrderTypes OrderModel::type() const {
    return orderTypeFromWire(orderType.value_or(QString()));
}

std::chrono::milliseconds OrderModel::timeDifference(const QDateTime& now) const {
    const QDateTime placed = reading::requireIsoDateTime(createdAt, "created_at");
    return std::chrono::milliseconds(placed.msecsTo(now));
}

std::chrono::milliseconds OrderModel::timeDifference() const {
    return timeDifference(QDateTime::currentDateTime());
}
