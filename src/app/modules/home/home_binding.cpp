#include "app/modules/home/home_binding.h"

#include "app/modules/home/home_controller.h"

void HomeBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<HomeController>([](const pos::RouteArgument&) {
        auto home = std::make_unique<HomeController>();
        home->onInit();
        return home;
    });
}
