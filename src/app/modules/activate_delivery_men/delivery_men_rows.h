#pragma once

#include "app/models/public/delivery_men_model.h"
#include "platform/core/list_model.h"

#include <set>
#include <vector>

// The activation table's rows: a delivery man's name, his phone and whether he is active.
class DeliveryMenRows : public pos::ListModel<DeliveryMenModel> {
public:
    enum Column { nameColumn, phoneColumn, activeColumn };
    enum Role {
        // True while the man's switch takes taps.
        idleRole = Qt::UserRole + 1,
    };

    explicit DeliveryMenRows(QObject* parent = nullptr);

    void setMen(std::vector<DeliveryMenModel> men) { setRows(std::move(men)); }
    // The men whose activity is being switched: their switches take no tap meanwhile.
    void setSwitching(const std::set<qint64>& ids);
    // The man's id, 0 when he has none.
    qint64 idAt(int row) const;

private:
    std::set<qint64> switching_;
};
