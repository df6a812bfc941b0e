#include "app/modules/call_center/call_center_binding.h"

#include "app/modules/call_center/call_center_controller.h"

void CallCenterBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<CallCenterController>();
}
