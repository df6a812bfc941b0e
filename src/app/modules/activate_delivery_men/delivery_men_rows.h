#pragma once

#include "app/models/public/delivery_men_model.h"
#include "platform/core/list_model.h"

#include <vector>

namespace pos {
class HeldRows;
}

// The activation table's rows: a delivery man's name, his phone and whether he is active. His
// switch reads pos::HeldRows::idleRole from `switching`, the men whose activity is being switched,
// and takes no tap meanwhile.
class DeliveryMenRows : public pos::ListModel<DeliveryMenModel> {
public:
    enum Column { nameColumn, phoneColumn, activeColumn };

    explicit DeliveryMenRows(const pos::HeldRows& switching, QObject* parent = nullptr);

    void setMen(std::vector<DeliveryMenModel> men) { setRows(std::move(men)); }
    // The man's id, 0 when he has none.
    qint64 idAt(int row) const;
};
