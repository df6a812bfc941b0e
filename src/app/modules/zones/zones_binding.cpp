#include "app/modules/zones/zones_binding.h"

#include "app/modules/zones/zones_controller.h"

void ZonesBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPutStarted<ZonesController>();
}
