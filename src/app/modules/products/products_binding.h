#pragma once

#include "platform/core/navigation/binding.h"

class ProductsBinding : public pos::Binding {
public:
    void dependencies(pos::Registrar& registrar) override;
    pos::ArgumentRule argumentRule() const override;
};
