#include "app/modules/delivery_men/delivery_men_controller.h"

DeliveryMenController::DeliveryMenController(QObject* parent)
    : QObject(parent) {}
