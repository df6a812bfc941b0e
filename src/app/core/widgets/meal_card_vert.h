#pragma once

#include "app/models/menue/meal_model.h"

#include <QFrame>
#include <functional>

class QLabel;

namespace pos {

// One product card of the menus: the product's name centred in a grey-bordered box. A tap runs
// the callback with the card's product.
class mealCardVert : public QFrame {
    Q_OBJECT
public:
    mealCardVert(MealModel meal, std::function<void(const MealModel&)> onTap,
                 QWidget* parent = nullptr);

    const MealModel& meal() const { return meal_; }
    QString nameText() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    MealModel meal_;
    std::function<void(const MealModel&)> onTap_;
    QLabel* name_;
};

} // namespace pos
