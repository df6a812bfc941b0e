#include "app/modules/home/home_controller.h"

HomeController::HomeController(QObject* parent)
    : QObject(parent) {}
