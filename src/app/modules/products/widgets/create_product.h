#pragma once

#include "app/models/menue/meal_model.h"

#include <QWidget>
#include <functional>
#include <optional>

class CreateProductState;
class QVBoxLayout;

// The product form, in a dialog or a bottom sheet: a new product, or the changes of one. It
// closes itself once the back-end has taken the product, or when a cancel is confirmed.
class CreateProduct : public QWidget {
    Q_OBJECT
public:
    // `meal` is the product to change, none to create one; `onSaved` runs after a successful
    // save, once the form has closed itself. `isInventory` is given by the product lists: the
    // point-of-sale box is then not offered.
    explicit CreateProduct(std::optional<MealModel> meal, std::function<void()> onSaved,
                           std::optional<bool> isInventory = {}, QWidget* parent = nullptr);

    const std::optional<MealModel>& meal() const;
    CreateProductState& state() const { return *state_; }

private:
    void rebuild();
    QWidget* buildBody();
    QWidget* unitPickers();
    QWidget* categoryPickers();
    QWidget* numberInputs();
    QWidget* optionGroups();
    QWidget* addOnChips();
    QWidget* kindBoxes();
    void openUnitForm(bool wholesale);
    void openCategoryForm(bool sub);

    CreateProductState* state_;
    QVBoxLayout* column_;
    QWidget* body_ = nullptr;
};
