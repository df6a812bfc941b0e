/*
 * Describes an order as nested plain values: an OrderModel may hold a vector of OrderListDetails,
 * and each of those may hold a Food. Each level is built by its own static fromJson and returned
 * by value, so the whole tree belongs to whoever holds the order. The stamps of the order's
 * progress come in through the OrderTrail base. Opt members can be without a value, while plain
 * members start from a default. The structs are declared innermost first because std::optional
 * needs the complete type of what it holds.
 */
#pragma once

#include "app/enums/order_types.h"
#include "app/enums/payment_method.h"
#include "app/models/field_types.h"
#include "app/models/optional_part.h"
#include "app/models/order/master_data.h"
#include "app/models/order/order_customer.h"
#include "app/models/order/order_trail.h"
#include "platform/core/json/value_fwd.h"

#include <QDateTime>
#include <chrono>
#include <nlohmann/json_fwd.hpp>
#include <vector>

// The product as a line of a list-form order carries it.
struct Food {
    OptInt id;
    OptText name;
    OptText description;
    OptText image;
    OptInt categoryId;
    OptText categoryIds;
    OptText variations;
    OptText addOns;
    OptText attributes;
    OptText choiceOptions;
    OptDecimal price;
    OptDecimal tax;
    OptText taxType;
    OptInt discount;
    OptText discountType;
    OptText availableTimeStarts;
    OptText availableTimeEnds;
    OptInt veg;
    OptInt status;
    OptInt restaurantId;
    OptText createdAt;
    OptText updatedAt;
    OptInt orderCount;
    OptInt avgRating;
    OptInt ratingCount;
    OptText rating;
    OptInt recommended;
    OptText slug;

    static Food fromJson(const reading::Value& json);
};

// One line of a list-form order.
struct OrderListDetails {
    OptInt id;
    OptInt foodId;
    OptInt orderId;
    OptDecimal price;
    OptText variation;
    OptText addOns;
    OptNumber discountOnFood;
    OptText discountType;
    Number quantity;
    // Not optional, unlike price: a default-built line holds 0 here, and that 0 cannot be told
    // from a real amount of 0.
    double taxAmount = 0;
    OptText variant;
    OptText createdAt;
    OptText updatedAt;
    OptInt totalAddOnPrice;
    // Held inside the line, so copying a line copies its product too. Test it before use, as a
    // line may have none.
    std::optional<Food> food;

    static OrderListDetails fromJson(const reading::Value& json);
};

// An order as the order lists return it. Its amounts are strict: a list holding one order without
// a readable amount fails as a whole.
struct OrderModel : OrderTrail {
    OptInt id;
    QString orderCode;
    OptInt userId;
    OptInt adminId;
    // OrderPayment::paymentRatio divides by this amount, so it has to be filled before a ratio is
    // asked for.
    double orderAmount = 0;
    double couponDiscountAmount = 0;
    OptText couponDiscountTitle;
    OptText paymentStatus;
    OptText orderStatus;
    OptionalPart<MasterData> table;
    OptionalPart<MasterData> waiter;
    double totalTaxAmount = 0;
    OptText paymentMethod;
    OptText transactionReference;
    OptInt deliveryAddressId;
    OptInt deliveryManId;
    OptText couponCode;
    OptText orderNote;
    qint64 active = 0;
    OptText orderType;
    OptInt checked;
    OptInt restaurantId;
    OptText createdAt;
    OptText updatedAt;
    OptInt deliveryCharge;
    // Kept as a date-time, whereas createdAt stays text and has to be turned into a time when
    // timeDifference is called.
    std::optional<QDateTime> scheduleAt;
    OptionalPart<DeliveryAddress> address;
    OptInt scheduled;
    OptInt restaurantDiscountAmount;
    OptInt originalDeliveryCharge;
    OptInt zoneId;
    OptInt dmTips;
    OptInt processingTime;
    QString distance;
    OptText subscriptionId;
    OptText cancellationNote;
    QString taxPercentage;
    OptText deliveryInstruction;
    OptText unavailableItemNote;
    OptBool cutlery;
    OptInt additionalCharge;
    OptInt partiallyPaidAmount;
    OptText orderProof;
    OptBool isGuest;
    OptText restaurantName;
    OptText restaurantAddress;
    OptText restaurantPhone;
    OptText restaurantLat;
    OptText restaurantLng;
    OptText restaurantLogo;
    OptText restaurantDeliveryTime;
    OptInt vendorId;
    OptText restaurantModel;
    OptInt detailsCount;
    OptInt cashCollected;
    OptionalPart<Customer> customer;
    // No value and an empty vector are different states, so check the optional before looping over
    // the lines.
    std::optional<std::vector<OrderListDetails>> details;

    static OrderModel fromJson(const reading::Value& json);

    PaymentMethod payment() const;
    OrderTypes type() const;
    // The time since the order was placed. Throws reading::ReadError when "created_at" is missing
    // or is no date-time.
    std::chrono::milliseconds timeDifference(const QDateTime& now) const;
    std::chrono::milliseconds timeDifference() const;
};
