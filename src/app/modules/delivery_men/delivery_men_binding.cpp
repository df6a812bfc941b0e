#include "app/modules/delivery_men/delivery_men_binding.h"

#include "app/modules/delivery_men/delivery_men_controller.h"

void DeliveryMenBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPutStarted<DeliveryMenController>();
}
