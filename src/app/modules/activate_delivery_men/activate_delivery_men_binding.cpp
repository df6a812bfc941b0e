#include "app/modules/activate_delivery_men/activate_delivery_men_binding.h"

#include "app/modules/activate_delivery_men/activate_delivery_men_controller.h"

void ActivateDeliveryMenBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPutStarted<ActivateDeliveryMenController>();
}
