#pragma once

#include "app/models/menue/meal_parts.h"
#include "platform/core/json/value_fwd.h"

// A product of the catalogue, wherever it is shown or sold. A malformed element of one of its six
// lists only shortens that list; any other malformed field fails the product.
struct MealModel {
    OptInt id;
    OptText name;
    OptText description;
    OptText image;
    OptInt qty;
    OptInt categoryId;
    // The stock on hand.
    Number availableQty;
    // Whether the stock count has been entered.
    bool stockInitiated = false;
    OptInt subCategoryId;
    // The retail unit and the wholesale unit.
    OptInt unitId;
    OptInt subUnitId;
    OptNumber wholeSalePrice;
    // The least quantity sold at the wholesale price.
    OptNumber wholeSaleQty;
    std::optional<std::vector<CategoryIds>> categoryIds;
    std::optional<std::vector<Variations>> variations;
    std::optional<std::vector<AddOns>> addOns;
    OptText attributes;
    OptText choiceOptions;
    OptDecimal price;
    OptDecimal cost;
    OptInt tax;
    OptText taxType;
    OptInt discount;
    OptText discountType;
    OptText availableTimeStarts;
    OptText availableTimeEnds;
    OptInt veg;
    // 1 active, 0 inactive.
    OptInt status;
    OptInt restaurantId;
    OptText createdAt;
    OptText updatedAt;
    OptInt orderCount;
    OptInt avgRating;
    OptInt ratingCount;
    OptInt recommended;
    OptText slug;
    OptInt maximumCartQuantity;
    std::optional<std::vector<Tags>> tags;
    OptText restaurantName;
    OptInt restaurantStatus;
    OptInt restaurantDiscount;
    OptText restaurantOpeningTime;
    OptText restaurantClosingTime;
    OptBool scheduleOrder;
    OptInt minDeliveryTime;
    OptInt maxDeliveryTime;
    OptInt freeDelivery;
    // The product's barcodes, joined by ",".
    OptText barcode;
    std::optional<std::vector<Cuisines>> cuisines;
    // The names by locale; the second entry is the English name.
    std::optional<std::vector<Translations>> translations;

    static MealModel fromJson(const reading::Value& json);
};
