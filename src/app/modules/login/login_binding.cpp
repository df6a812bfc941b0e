#include "app/modules/login/login_binding.h"

#include "app/modules/login/login_controller.h"

void LoginBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<LoginController>();
}
