#include "app/modules/delivery_men_track/delivery_men_track_binding.h"

#include "app/modules/delivery_men_track/delivery_men_track_controller.h"

void DeliveryMenTrackBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPutStarted<DeliveryMenTrackController>();
}
