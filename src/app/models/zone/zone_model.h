#pragma once

#include "app/models/field_types.h"
#include "platform/core/json/value_fwd.h"

#include <QDateTime>
#include <nlohmann/json.hpp>
#include <vector>

// A delivery zone for pickers and the zone form.
struct ZoneModel {
    OptInt id;
    OptText name;
    OptInt minimumShippingCharge;

    static ZoneModel fromJson(const reading::Value& json);
    nlohmann::ordered_json toJson() const;
};

// A zone's polygon in the GeoJSON layout: rings of points, each point a pair of decimals in the
// order the back-end sends it.
struct Coordinates {
    OptText type;
    std::vector<std::vector<std::vector<double>>> coordinates;

    static Coordinates fromJson(const reading::Value& json);
    nlohmann::ordered_json toJson() const;
};

// A zone as the back office's zone list shows it.
struct ZonesGetModel {
    OptInt id;
    OptText name;
    std::optional<Coordinates> coordinates;
    OptInt status;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    OptText restaurantWiseTopic;
    OptText customerWiseTopic;
    OptText deliverymanWiseTopic;
    OptInt minimumShippingCharge;
    OptInt perKmShippingCharge;
    nlohmann::json maximumShippingCharge;
    nlohmann::json maxCodOrderAmount;
    OptInt increasedDeliveryFee;
    OptInt increasedDeliveryFeeStatus;
    nlohmann::json increaseDeliveryChargeMessage;
    OptInt vendorId;
    std::vector<nlohmann::json> translations;

    static ZonesGetModel fromJson(const reading::Value& json);
    nlohmann::ordered_json toJson() const;
};
