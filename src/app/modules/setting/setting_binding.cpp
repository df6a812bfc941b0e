/*
 * Registers the controller that SettingView looks up in the registry.
 */
#include "app/modules/setting/setting_binding.h"

#include "app/modules/setting/setting_controller.h"

void SettingBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPutStarted<SettingController>();
}
