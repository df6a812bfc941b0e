#pragma once

#include "app/core/widgets/card_grid.h"
#include "app/models/public/delivery_men_model.h"

#include <functional>

// A delivery man of the grid: name, phone and e-mail, the delivery switch, and the menu with
// "تعديل" and "تغيير الباسورد". `reload` runs after he was saved.
class DeliveryManCard : public pos::InfoCard {
    Q_OBJECT
public:
    DeliveryManCard(const DeliveryMenModel& man, std::function<void()> reload,
                    QWidget* parent = nullptr);
};
