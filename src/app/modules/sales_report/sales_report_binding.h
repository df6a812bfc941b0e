#pragma once

#include "platform/core/clock.h"
#include "platform/core/navigation/binding.h"

// The four sales reports' routes share it: each registers the four controllers, and only the one
// its screen looks up is built.
class SalesReportBinding : public pos::Binding {
public:
    explicit SalesReportBinding(pos::Clock& clock = pos::Clock::system())
        : clock_(clock) {}

    void dependencies(pos::Registrar& registrar) override;

private:
    pos::Clock& clock_;
};
