#pragma once

#include "app/enums/order_types.h"
#include "app/models/inventory/master_code_model.h"
#include "app/models/menue/meal_model.h"
#include "app/models/order/order_customer.h"
#include "app/models/order/order_trail.h"
#include "app/models/public/delivery_men_model.h"
#include "platform/core/json/value_fwd.h"

#include <nlohmann/json.hpp>
#include <vector>

// The last known position of the delivery man of an order.
struct Track {
    OptInt id;
    OptInt orderId;
    OptInt deliveryManId;
    OptText longitude;
    OptText latitude;
    OptText createdAt;
    OptText updatedAt;

    static Track fromJson(const reading::Value& json);
};

// One line of the full form of an order.
struct OrderDetailsLine {
    OptInt id;
    OptInt foodId;
    OptInt orderId;
    OptDecimal price;
    // The product of the line; none when the reply's product could not be read.
    std::optional<MealModel> foodDetails;
    // The unit the line was sold in; none when it could not be read.
    std::optional<MasterCodeModel> unit;
    // The chosen option values ("label", "optionPrice"), as the reply holds them.
    std::vector<nlohmann::json> variation;
    std::optional<std::vector<AddOns>> addOns;
    OptDecimal discountOnFood;
    OptText discountType;
    OptText notes;
    OptNumber quantity;
    OptDecimal taxAmount;
    OptText variant;
    OptText createdAt;
    OptText updatedAt;
    OptText itemCampaignId;
    OptDecimal totalAddOnPrice;

    static OrderDetailsLine fromJson(const reading::Value& json);
};

// An order as the order-details endpoint returns it; more tolerant than the list form.
struct Order : OrderTrail {
    OptInt id;
    OptInt userId;
    QString orderCode;
    OptDecimal orderAmount;
    OptInt couponDiscountAmount;
    OptText couponDiscountTitle;
    OptText paymentStatus;
    OptText orderStatus;
    OptDecimal totalTaxAmount;
    OptText paymentMethod;
    OptText transactionReference;
    OptInt deliveryAddressId;
    OptInt deliveryManId;
    OptInt tableId;
    OptInt waiterId;
    OptText couponCode;
    OptText orderNote;
    OptText orderType;
    OptInt checked;
    OptInt restaurantId;
    OptText createdAt;
    OptText updatedAt;
    OptInt deliveryCharge;
    OptText scheduleAt;
    OptInt scheduled;
    OptDecimal restaurantDiscountAmount;
    OptDecimal originalDeliveryCharge;
    QString zoneId;
    OptDecimal dmTips;
    QString processingTime;
    std::optional<DeliveryAddress> address;
    OptDecimal additionalCharge;
    OptDecimal partiallyPaidAmount;
    OptText orderProof;
    OptBool isGuest;
    std::optional<std::vector<OrderDetailsLine>> details;
    std::optional<Customer> customer;
    std::optional<Track> track;
    std::optional<DeliveryMenModel> deliveryMan;
    OptText subscription;
    OptInt active;
    OptInt cashCollected;

    static Order fromJson(const reading::Value& json);

    OrderTypes type() const;
    // "created_at" as "h:m a" ("2:5 PM") and as "yyyy-MM-dd", in the zone the text gives. Both
    // throw reading::ReadError when the order has no readable creation time.
    QString formatedTime() const;
    QString formatedDate() const;
    // An active order whose cash is not yet collected; past that, only the admin permission may
    // still print it.
    bool isClientReceiptAvailable() const;

    // Whether the signed-in user holds the admin permission: the one thing the receipt rule asks
    // of the sign-in. The signed-in state answers it as it is made; unanswered, nobody holds it.
    static inline bool (*holdsAdmin)() = nullptr;
};

// The reply of the order-details endpoint; an error object reads as a model without an order.
struct OrderDetailsModel {
    std::optional<Order> order;

    static OrderDetailsModel fromJson(const reading::Value& json);
};
