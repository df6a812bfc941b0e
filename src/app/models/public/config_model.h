#pragma once

#include "app/models/field_types.h"
#include "platform/core/json/value_fwd.h"

#include <QDateTime>
#include <nlohmann/json.hpp>

// The vendor's configuration as the back-end keeps it. Missing values read as the defaults below;
// a value of the wrong kind fails the whole read.
struct ConfigModel {
    QString name;
    QString phone;
    QString email;
    // An image URL.
    QString logo;
    QString colorCode;
    QString latitude;
    QString longitude;
    QString address;
    nlohmann::json footerText;
    Number minimumOrder;
    nlohmann::json comission;
    bool scheduleOrder = false;
    std::optional<QDateTime> openingTime;
    std::optional<QDateTime> closeingTime;
    // The texts as received. A text that is no date-time (a bare time of day such as "10:00:00")
    // is written back as it came, so saving the settings does not blank it. Clear it together with
    // the date-time to remove the value.
    QString openingTimeAsReceived;
    QString closeingTimeAsReceived;
    Number status;
    qint64 vendorId = 0;
    bool delivery = false;
    bool takeAway = false;
    bool foodSection = false;
    Number tax;
    qint64 zoneId = 0;
    bool reviewsSection = false;
    bool active = false;
    Number selfDeliverySystem;
    bool posSystem = false;
    Number minimumShippingCharge;
    QString deliveryTime;
    Number veg;
    Number nonVeg;
    Number orderCount;
    Number totalOrder;
    QString restaurantModel;
    QString slug;
    bool orderSubscriptionActive = false;
    bool cutlery = false;
    // The vendor's slogan.
    QString metaDescription;
    Number announcement;
    // The tax percent the totals apply.
    Number taxes;
    // The dine-in service percent.
    Number addedPercentageOnDinning;
    // Flags: on only when the back-end holds the number 1.
    bool isRestaurant = false;
    bool isStockAutomatic = false;
    bool isCustomerInfoRequiredInTakeaway = false;
    bool isTakeawayCanBeEdited = false;
    OptInt stockId;
    OptInt damageStockId;
    bool isAdditionalDiscountAvailableForCallcenter = false;

    static ConfigModel fromJson(const reading::Value& json);
    // The body that saves the configuration; the flags go out as 1 or 0, which is how the
    // back-end holds them and what the reader takes.
    nlohmann::ordered_json toJson() const;
};
