#include "app/modules/scheduled_payments/scheduled_payments_binding.h"

#include "app/modules/scheduled_payments/scheduled_payments_controller.h"

void ScheduledPaymentsBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPutFromOptionalArgument<ScheduledPaymentsController, int>();
}

pos::ArgumentRule ScheduledPaymentsBinding::argumentRule() const {
    return pos::ArgumentRule::optional<int>();
}
