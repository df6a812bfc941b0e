#include "app/modules/call_center/call_center_controller.h"

CallCenterController::CallCenterController(QObject* parent)
    : QObject(parent) {}
