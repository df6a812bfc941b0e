#include "app/modules/login/login_controller.h"

LoginController::LoginController(QObject* parent)
    : QObject(parent) {}
