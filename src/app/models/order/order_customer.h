#pragma once

#include "app/models/field_types.h"
#include "platform/core/json/value_fwd.h"

#include <nlohmann/json_fwd.hpp>

// The customer of an order, in the list form and in the full form alike.
struct Customer {
    OptInt id;
    OptText fName;
    OptText lName;
    OptText phone;
    OptText email;
    OptText image;
    OptInt isPhoneVerified;
    OptText emailVerifiedAt;
    OptText createdAt;
    OptText updatedAt;
    OptText cmFirebaseToken;
    OptInt status;
    OptInt orderCount;
    OptText loginMedium;
    OptText socialId;
    QString zoneId;
    OptInt walletBalance;
    OptInt loyaltyPoint;
    OptText refCode;
    OptText refBy;
    OptText tempToken;
    OptText currentLanguageKey;

    static Customer fromJson(const reading::Value& json);
};

// The delivery address stored with an order.
struct DeliveryAddress {
    OptText contactPersonName;
    OptText contactPersonNumber;
    OptText addressType;
    OptText address;
    OptText floor;
    OptText road;
    OptText house;
    OptDecimal deliveryFee;
    OptText distance;
    OptText longitude;
    OptText latitude;

    static DeliveryAddress fromJson(const reading::Value& json);
};
