#include "app/modules/kitchen/kitchen_binding.h"

#include "app/modules/kitchen/kitchen_controller.h"

void KitchenBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<KitchenController>();
}
