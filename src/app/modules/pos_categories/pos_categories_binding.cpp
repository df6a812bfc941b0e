#include "app/modules/pos_categories/pos_categories_binding.h"

#include "app/modules/pos_categories/pos_categories_controller.h"

void PosCategoriesBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<PosCategoriesController>([](const pos::RouteArgument&) {
        auto controller = std::make_unique<PosCategoriesController>();
        controller->onInit();
        return controller;
    });
}
