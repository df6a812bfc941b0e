#include "app/modules/users/users_controller.h"

UsersController::UsersController(QObject* parent)
    : QObject(parent) {}
