#pragma once

#include "platform/core/navigation/binding.h"

class ScheduledOrdersBinding : public pos::Binding {
public:
    void dependencies(pos::Registrar& registrar) override;
};
