#pragma once

#include "app/models/inventory/master_code_model.h"

#include <QWidget>
#include <functional>
#include <optional>

class CreateUnitState;
class QVBoxLayout;

namespace pos {
class formTextField;
}

// The unit form, in a bottom sheet or a dialog: a base unit, then its larger and smaller units,
// one save after the other. With a height it is a square of that side.
class CreateUnit : public QWidget {
    Q_OBJECT
public:
    CreateUnit(std::optional<MasterCodeModel> parent, std::function<void()> onSaved,
               std::optional<int> height = {}, QWidget* parent_ = nullptr);

    CreateUnitState& state() const { return *state_; }

private:
    void rebuildHeading();
    void rebuildTypeChoice();

    CreateUnitState* state_;
    QWidget* heading_;
    QWidget* typeChoice_;
    pos::formTextField* valueField_;
};
