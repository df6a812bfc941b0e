#pragma once

#include "app/core/widgets/form_dialog.h"
#include "app/models/zone/zone_model.h"

#include <functional>
#include <optional>

class ZoneForm;

// The zone dialog: a new zone, or the one handed in, by its name and minimum shipping charge.
// After an accepted save it closes and runs `onSaved`.
class CreateZone : public pos::FormDialog {
    Q_OBJECT
public:
    CreateZone(const std::optional<ZonesGetModel>& zone, std::function<void()> onSaved,
               QWidget* parent = nullptr);

    ZoneForm& state() const { return *form_; }

private:
    CreateZone(ZoneForm* form, std::function<void()> onSaved, QWidget* parent);

    ZoneForm* form_;
};

void showCreateZone(const std::optional<ZonesGetModel>& zone, std::function<void()> onSaved);
