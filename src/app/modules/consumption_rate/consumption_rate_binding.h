#pragma once

#include "platform/core/clock.h"
#include "platform/core/navigation/binding.h"

// The seven consumption and product reports' routes share it: each registers the seven
// controllers, and only the one its screen looks up is built.
class ConsumptionRateBinding : public pos::Binding {
public:
    explicit ConsumptionRateBinding(pos::Clock& clock = pos::Clock::system())
        : clock_(clock) {}

    void dependencies(pos::Registrar& registrar) override;

private:
    pos::Clock& clock_;
};
