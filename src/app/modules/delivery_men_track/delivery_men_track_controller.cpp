#include "app/modules/delivery_men_track/delivery_men_track_controller.h"

DeliveryMenTrackController::DeliveryMenTrackController(QObject* parent)
    : QObject(parent) {}
