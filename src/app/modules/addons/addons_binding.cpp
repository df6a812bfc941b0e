#include "app/modules/addons/addons_binding.h"

#include "app/modules/addons/addons_controller.h"

void AddonsBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<AddonsController>([](const pos::RouteArgument&) {
        auto controller = std::make_unique<AddonsController>();
        controller->onInit();
        return controller;
    });
}
