#pragma once

#include "app/models/menue/meal_parts.h"

#include <QWidget>
#include <optional>

class CreateAddonsState;

// The add-on form, in a bottom sheet: a new add-on, or the name and price of one. It closes
// itself once the add-on is stored, or when a cancel is confirmed.
class CreateAddons : public QWidget {
    Q_OBJECT
public:
    explicit CreateAddons(std::optional<AddOns> addOn, QWidget* parent = nullptr);

    CreateAddonsState& state() const { return *state_; }

private:
    CreateAddonsState* state_;
};
