#include "app/modules/home/home_binding.h"

#include "app/modules/home/home_controller.h"
#include "platform/core/navigation/registry.h"

void HomeBinding::dependencies(pos::Registrar& registrar) {
    registerBoard(registrar, true);
}

void HomeBinding::registerBoard(pos::Registrar& registrar, bool readsProfile) {
    // Registered by the same entry, the state is built before the board and released after it.
    registrar.lazyPut<SignedInState>();
    registrar.lazyPut<HomeController>([readsProfile](const pos::RouteArgument&) {
        auto home = std::make_unique<HomeController>(SignedInState::current());
        if (readsProfile)
            home->onInit();
        return home;
    });
}
