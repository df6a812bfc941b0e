#include "app/modules/zones/zones_controller.h"

ZonesController::ZonesController(QObject* parent)
    : QObject(parent) {}
