#include "app/modules/kitchen/kitchen_controller.h"

KitchenController::KitchenController(QObject* parent)
    : QObject(parent) {}
