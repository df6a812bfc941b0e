#include "app/modules/activate_delivery_men/activate_delivery_men_controller.h"

ActivateDeliveryMenController::ActivateDeliveryMenController(QObject* parent)
    : QObject(parent) {}
