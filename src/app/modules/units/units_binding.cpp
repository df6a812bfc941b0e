/*
 * Registers a controller that is made when first needed, takes its kind of master data from the
 * route's argument and starts loading at once, while the argument rule requires that same type.
 */
#include "app/modules/units/units_binding.h"

#include "app/modules/units/units_controller.h"

void UnitsBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<UnitsController>([](const pos::RouteArgument& argument) {
        auto controller =
            std::make_unique<UnitsController>(pos::requiredArgument<MasterDataKeys>(argument));
        controller->onInit();
        return controller;
    });
}

pos::ArgumentRule UnitsBinding::argumentRule() const {
    return pos::ArgumentRule::required<MasterDataKeys>();
}
