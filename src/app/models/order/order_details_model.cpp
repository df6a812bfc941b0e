#include "app/models/order/order_details_model.h"

#include "app/models/reading/fields.h"
#include "app/models/reading/iso_date_time.h"

#include <QLocale>

Track Track::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    Track m;
    m.id = f.integer("id");
    m.orderId = f.integer("order_id");
    m.deliveryManId = f.integer("delivery_man_id");
    m.longitude = f.text("longitude");
    m.latitude = f.text("latitude");
    m.createdAt = f.text("created_at");
    m.updatedAt = f.text("updated_at");
    return m;
}

OrderDetailsLine OrderDetailsLine::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    OrderDetailsLine m;
    m.id = f.integer("id");
    m.foodId = f.integer("food_id");
    m.orderId = f.integer("order_id");
    m.price = f.lenientDecimal("price");
    m.foodDetails = f.tolerantRecord<MealModel>("food_details");
    m.unit = f.tolerantRecord<MasterCodeModel>("unit");
    m.variation = f.objectsOrEmpty("variation");
    m.addOns = f.list<AddOns>("add_ons");
    m.discountOnFood = f.lenientDecimal("discount_on_food");
    m.discountType = f.text("discount_type");
    m.notes = f.text("notes");
    m.quantity = f.number("quantity");
    m.taxAmount = f.lenientDecimal("tax_amount");
    m.variant = f.text("variant");
    m.createdAt = f.text("created_at");
    m.updatedAt = f.text("updated_at");
    m.itemCampaignId = f.text("item_campaign_id");
    m.totalAddOnPrice = f.lenientDecimal("total_add_on_price");
    return m;
}

Order Order::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    Order m;
    m.readTrail(f);
    m.id = f.integer("id");
    m.userId = f.integer("user_id");
    m.orderCode = f.textForm("order_code");
    m.orderAmount = f.lenientDecimal("order_amount");
    m.couponDiscountAmount = f.integer("coupon_discount_amount");
    m.couponDiscountTitle = f.text("coupon_discount_title");
    m.paymentStatus = f.text("payment_status");
    m.orderStatus = f.text("order_status");
    m.totalTaxAmount = f.lenientDecimal("total_tax_amount");
    m.paymentMethod = f.text("payment_method");
    m.transactionReference = f.text("transaction_reference");
    m.deliveryAddressId = f.integer("delivery_address_id");
    m.deliveryManId = f.integer("delivery_man_id");
    m.tableId = f.integer("table_id");
    m.waiterId = f.integer("waiter_id");
    m.couponCode = f.text("coupon_code");
    m.orderNote = f.text("order_note");
    m.orderType = f.text("order_type");
    m.checked = f.integer("checked");
    m.restaurantId = f.integer("restaurant_id");
    m.createdAt = f.text("created_at");
    m.updatedAt = f.text("updated_at");
    m.deliveryCharge = f.integer("delivery_charge");
    m.scheduleAt = f.text("schedule_at");
    m.scheduled = f.integer("scheduled");
    m.restaurantDiscountAmount = f.lenientDecimal("restaurant_discount_amount");
    m.originalDeliveryCharge = f.lenientDecimal("original_delivery_charge");
    m.zoneId = f.textForm("zone_id");
    m.dmTips = f.lenientDecimal("dm_tips");
    m.processingTime = f.textForm("processing_time");
    m.address = f.record<DeliveryAddress>("address");
    m.additionalCharge = f.lenientDecimal("additional_charge");
    m.partiallyPaidAmount = f.lenientDecimal("partially_paid_amount");
    m.orderProof = f.text("order_proof");
    m.isGuest = f.boolean("is_guest");
    m.details = f.list<OrderDetailsLine>("details");
    m.customer = f.record<Customer>("customer");
    m.track = f.record<Track>("track");
    m.deliveryMan = f.record<DeliveryMenModel>("delivery_man");
    m.subscription = f.text("subscription");
    m.active = f.integer("active");
    m.cashCollected = f.integer("cash_collected");
    return m;
}

OrderTypes Order::type() const {
    return orderTypeFromWire(orderType.value_or(QStringLiteral("pos")));
}

QString Order::formatedTime() const {
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(reading::requireIsoDateTime(createdAt, "created_at").time(),
                  QStringLiteral("h:m AP"));
}

QString Order::formatedDate() const {
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(reading::requireIsoDateTime(createdAt, "created_at").date(),
                  QStringLiteral("yyyy-MM-dd"));
}

bool Order::isClientReceiptAvailable() const {
    if (active == 1 && cashCollected == 0)
        return true;
    return holdsAdmin != nullptr && holdsAdmin();
}

OrderDetailsModel OrderDetailsModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    return {f.record<Order>("order")};
}
