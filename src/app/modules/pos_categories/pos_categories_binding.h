#pragma once

#include "platform/core/navigation/binding.h"

class PosCategoriesBinding : public pos::Binding {
public:
    void dependencies(pos::Registrar& registrar) override;
};
