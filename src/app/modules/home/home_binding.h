#pragma once

#include "platform/core/navigation/binding.h"

class HomeBinding : public pos::Binding {
public:
    void dependencies(pos::Registrar& registrar) override;

    // The board's registrations: the signed-in state and, beside it, the controller that fills
    // it. With `readsProfile` the controller starts reading who is signed in at its first lookup,
    // as the route does; without, it stays idle (benchmarks, and tests that shape the state).
    static void registerBoard(pos::Registrar& registrar, bool readsProfile);
};
