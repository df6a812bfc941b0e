#pragma once

#include "app/models/menue/meal_parts.h"
#include "platform/core/list_model.h"

#include <set>

// The add-ons table: code, name, price and the actions, whose switch reads the status under
// Qt::CheckStateRole; the switch and the delete icon take no tap under idleRole's false while the
// row's change or deletion is on its way.
class AddonRows : public pos::ListModel<AddOns> {
public:
    enum Column { code, name, price, actions };
    static constexpr int idleRole = Qt::UserRole + 1;

    explicit AddonRows(QObject* parent = nullptr);

    // The add-on's row waits for the back-end: its switch keeps its position, and it takes no
    // tap, until the list is read again.
    void markWaiting(qint64 id);
    void setRows(std::vector<AddOns> rows);

private:
    std::set<qint64> waiting_;
};
