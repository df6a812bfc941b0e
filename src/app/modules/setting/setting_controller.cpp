#include "app/modules/setting/setting_controller.h"

SettingController::SettingController(QObject* parent)
    : QObject(parent) {}
