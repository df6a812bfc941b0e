#pragma once

#include "app/models/field_types.h"
#include "platform/core/json/value_fwd.h"

#include <nlohmann/json_fwd.hpp>

// A customer as the customer search returns it.
struct CustomerSearchModel {
    OptInt id;
    // The display text of the customer.
    OptText text;
    OptText fName;
    OptText phone;

    static CustomerSearchModel fromJson(const reading::Value& json);
    nlohmann::ordered_json toJson() const;
};

// A saved delivery address of a customer.
struct CustomerAddressModel {
    OptInt id;
    OptText addressType;
    OptText contactPersonNumber;
    OptText contactPersonNumber2;
    OptText address;
    OptDecimal latitude;
    OptDecimal longitude;
    OptInt userId;
    OptText house;
    OptText floor;
    OptText road;
    OptText contactPersonName;
    OptNumber deliveryFee;
    OptText createdAt;
    OptText updatedAt;

    static CustomerAddressModel fromJson(const reading::Value& json);
    // Leaves out the spare number, house, floor, road and delivery fee.
    nlohmann::ordered_json toJson() const;
};
