#include "app/modules/addons/addons_controller.h"

AddonsController::AddonsController(QObject* parent)
    : QObject(parent) {}
