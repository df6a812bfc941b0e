#pragma once

#include "app/core/widgets/cards_screen.h"

class ZonesController;

// The zones screen: "انشاء" and a card for each delivery zone.
class ZonesView : public pos::CardsScreen {
    Q_OBJECT
public:
    ZonesView();

private:
    explicit ZonesView(ZonesController* controller);
    void showZones();

    ZonesController* controller_;
};
