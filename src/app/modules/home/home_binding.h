#pragma once

#include "platform/core/navigation/route_entry.h"

class HomeBinding : public pos::Binding {
public:
    void dependencies(pos::Registrar& registrar) override;
};
