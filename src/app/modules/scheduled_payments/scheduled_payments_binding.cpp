#include "app/modules/scheduled_payments/scheduled_payments_binding.h"

#include "app/modules/scheduled_payments/scheduled_payments_controller.h"

void ScheduledPaymentsBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<ScheduledPaymentsController>([](const pos::RouteArgument& argument) {
        auto controller =
            std::make_unique<ScheduledPaymentsController>(pos::optionalArgument<int>(argument));
        controller->onInit();
        return controller;
    });
}

pos::ArgumentRule ScheduledPaymentsBinding::argumentRule() const {
    return pos::ArgumentRule::optional<int>();
}
