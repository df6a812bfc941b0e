#pragma once

#include "platform/core/clock.h"
#include "platform/core/navigation/binding.h"

class ProductDetailsBinding : public pos::Binding {
public:
    // The controller reads today from `clock` (a test hands it a fake one).
    explicit ProductDetailsBinding(pos::Clock& clock = pos::Clock::system())
        : clock_(clock) {}

    void dependencies(pos::Registrar& registrar) override;
    pos::ArgumentRule argumentRule() const override;

private:
    pos::Clock& clock_;
};
