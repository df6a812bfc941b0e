#pragma once

#include "app/core/widgets/cards_screen.h"

class UsersController;

// The staff screen: "انشاء" and a card for each employee.
class UsersView : public pos::CardsScreen {
    Q_OBJECT
public:
    UsersView();

private:
    explicit UsersView(UsersController* controller);
    void showUsers();

    UsersController* controller_;
};
