#pragma once

#include "app/models/field_types.h"
#include "platform/core/json/value_fwd.h"

#include <nlohmann/json_fwd.hpp>

// A delivery man. His position is read only from replies and never written back.
struct DeliveryMenModel {
    OptInt id;
    OptText fName;
    OptText lName;
    OptText phone;
    OptText email;
    OptText identityNumber;
    OptText identityType;
    OptText identityImage;
    OptText image;
    OptInt zoneId;
    OptText createdAt;
    OptText updatedAt;
    OptDecimal latitude;
    OptDecimal longitude;
    OptBool status;
    // 1 when active.
    OptInt active;
    OptInt earning;
    // The orders in his hands.
    OptInt currentOrders;
    OptText type;
    OptText applicationStatus;
    OptInt orderCount;
    OptInt assignedOrderCount;
    OptInt vehicleId;

    static DeliveryMenModel fromJson(const reading::Value& json);
    nlohmann::ordered_json toJson() const;

    // The first name, one blank and the last name; a missing part is empty text.
    QString name() const;
};

// First name, one blank, last name: the display name of people records.
QString personName(const OptText& firstName, const OptText& lastName);
