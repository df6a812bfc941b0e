#include "app/modules/units/units_binding.h"

#include "app/modules/units/units_controller.h"

void UnitsBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPutFromArgument<UnitsController, MasterDataKeys>();
}

pos::ArgumentRule UnitsBinding::argumentRule() const {
    return pos::ArgumentRule::required<MasterDataKeys>();
}
