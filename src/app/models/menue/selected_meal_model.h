#pragma once

#include "app/models/inventory/master_code_model.h"
#include "app/models/menue/meal_model.h"

// A cart line. The line holds its own copies of the add-ons it carries, so the count chosen on one
// line never shows on another line of the same product.
struct SelectedMealModel {
    MealModel meal;
    Number quantity;
    // The price of one unit before options and add-ons.
    double price = 0;
    // The unit sold; none on restaurant lines.
    std::optional<MasterCodeModel> unit;
    // Each add-on's qty is its count on the line.
    std::vector<AddOns> addOns;
    // The chosen value of each option group, one slot per group in the product's group order.
    std::vector<std::optional<Values>> values;
    OptText notes;

    SelectedMealModel(MealModel meal, Number quantity, double price,
                      std::optional<MasterCodeModel> unit, std::vector<AddOns> addOns,
                      std::vector<std::optional<Values>> values, OptText notes)
        : meal(std::move(meal))
        , quantity(quantity)
        , price(price)
        , unit(std::move(unit))
        , addOns(std::move(addOns))
        , values(std::move(values))
        , notes(std::move(notes)) {}
};
