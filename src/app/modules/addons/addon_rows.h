#pragma once

#include "app/models/menue/meal_parts.h"
#include "platform/core/held_rows.h"
#include "platform/core/list_model.h"

// The add-ons table: code, name, price and the actions, whose switch reads the status under
// Qt::CheckStateRole; the switch and the delete icon read pos::HeldRows::idleRole.
class AddonRows : public pos::ListModel<AddOns> {
public:
    enum Column { code, name, price, actions };

    explicit AddonRows(QObject* parent = nullptr);

    // The add-ons whose change or deletion is on its way, and the list read again after it: the
    // switch keeps its position, and the row takes no tap, meanwhile.
    pos::HeldRows waiting;
};
