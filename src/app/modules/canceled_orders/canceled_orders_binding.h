#pragma once

#include "platform/core/navigation/binding.h"

class CanceledOrdersBinding : public pos::Binding {
public:
    void dependencies(pos::Registrar& registrar) override;
};
