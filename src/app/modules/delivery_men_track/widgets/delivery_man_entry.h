#pragma once

#include "app/models/public/delivery_men_model.h"

#include <QFrame>
#include <functional>

// One delivery man of the tracking list: his name and phone over the orders in his hands. A tap
// picks him; nothing marks the man picked.
class deliveryManEntry : public QFrame {
    Q_OBJECT
public:
    // `bordered`: a card of the narrow strip.
    deliveryManEntry(DeliveryMenModel man, bool bordered, std::function<void()> onTap,
                     QWidget* parent = nullptr);

    const DeliveryMenModel man;

    // "first last (phone)", each missing part empty.
    static QString title(const DeliveryMenModel& man);
    static QString subtitle(const DeliveryMenModel& man);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onTap_;
};
