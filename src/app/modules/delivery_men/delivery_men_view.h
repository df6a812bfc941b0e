#pragma once

#include "app/core/widgets/cards_screen.h"

class DeliveryMenController;

// The delivery-men screen: "انشاء" and a card for each delivery man.
class DeliveryMenView : public pos::CardsScreen {
    Q_OBJECT
public:
    DeliveryMenView();

private:
    explicit DeliveryMenView(DeliveryMenController* controller);
    void showMen();

    DeliveryMenController* controller_;
};
