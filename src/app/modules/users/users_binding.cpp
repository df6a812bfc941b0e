/*
 * Registers UsersController with the registrar through lazyPutStarted.
 */
#include "app/modules/users/users_binding.h"

#include "app/modules/users/users_controller.h"

void UsersBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPutStarted<UsersController>();
}
