#pragma once

#include "platform/core/navigation/binding.h"

class ScheduledPaymentsBinding : public pos::Binding {
public:
    void dependencies(pos::Registrar& registrar) override;
    pos::ArgumentRule argumentRule() const override;
};
