#pragma once

#include "platform/core/clock.h"
#include "platform/core/navigation/binding.h"

#include <memory>

namespace pos {

// The binding of a screen whose controller reads the time, built with this binding's clock (a
// test hands it a fake one). A controller with an onInit() starts its loads at its first lookup.
template <typename Controller> class ClockBinding : public Binding {
public:
    explicit ClockBinding(Clock& clock = Clock::system())
        : clock_(clock) {}

    void dependencies(Registrar& registrar) override {
        registrar.lazyPut<Controller>([this](const RouteArgument&) {
            auto controller = std::make_unique<Controller>(clock_);
            if constexpr (requires { controller->onInit(); })
                controller->onInit();
            return controller;
        });
    }

private:
    Clock& clock_;
};

} // namespace pos
