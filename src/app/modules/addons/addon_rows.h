#pragma once

#include "app/models/menue/meal_parts.h"
#include "platform/core/list_model.h"

#include <set>

// The add-ons table: code, name, price and the actions, whose switch reads the status under
// Qt::CheckStateRole and takes no tap under idleRole's false while its change is on its way.
class AddonRows : public pos::ListModel<AddOns> {
public:
    enum Column { code, name, price, actions };
    static constexpr int idleRole = Qt::UserRole + 1;

    explicit AddonRows(QObject* parent = nullptr);

    // The add-on's switch waits for the back-end: it keeps its position until the list is read
    // again.
    void markWaiting(qint64 id);
    void setRows(std::vector<AddOns> rows);

private:
    std::set<qint64> waiting_;
};
