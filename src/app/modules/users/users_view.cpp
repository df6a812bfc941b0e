#include "app/modules/users/users_view.h"

#include "app/modules/users/users_controller.h"
#include "app/modules/users/widgets/create_user.h"
#include "app/modules/users/widgets/user_card.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/task_launcher.h"

#include <QPointer>

namespace {

std::function<void()> reloadOf(UsersController* controller) {
    return [controller = QPointer<UsersController>(controller)] {
        if (controller)
            pos::launch(controller->getUsers(), "employees");
    };
}

} // namespace

UsersView::UsersView()
    : UsersView(pos::Registry::find<UsersController>()) {}

UsersView::UsersView(UsersController* controller)
    : CardsScreen(controller->isLoading,
                  [controller] { showCreateUser(std::nullopt, reloadOf(controller)); })
    , controller_(controller) {
    pos::follow(controller_->users, this, [this] { showUsers(); });
}

void UsersView::showUsers() {
    std::vector<QWidget*> cards;
    for (const ProfileModel& employee : controller_->users())
        cards.push_back(new UserCard(employee, reloadOf(controller_)));
    setCards(cards);
}
