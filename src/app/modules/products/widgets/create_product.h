#pragma once

#include "app/models/menue/meal_model.h"

#include <QWidget>
#include <functional>
#include <optional>

// The product form, shown in a dialog by whoever adds or changes a product. It is not drawn yet:
// for now it names what it would edit and saves nothing, so onSaved never runs.
class CreateProduct : public QWidget {
    Q_OBJECT
public:
    // `meal` is the product to change, none to create one; `onSaved` runs after a successful
    // save, once the form has closed itself.
    explicit CreateProduct(std::optional<MealModel> meal, std::function<void()> onSaved,
                           QWidget* parent = nullptr);

    const std::optional<MealModel>& meal() const { return meal_; }

private:
    std::optional<MealModel> meal_;
    std::function<void()> onSaved_;
};
