#pragma once

#include "app/modules/home/home_controller.h"
#include "support/core/signed_in_fixture.h"

#include <QString>

// Puts a board on the route stack the way the application does, by entering "/home", and shapes
// the signed-in state it fills. Tests of the rules alone need no board: see signed_in_fixture.h.
namespace board {

// A fresh stack holding "/home" alone; returns its controller.
HomeController& open();
// The same, with the configuration read from `configJson`; none loaded when it is empty.
HomeController& open(const QString& configJson);
// A board registered as "/home" registers it, but reading nothing (no profile, no orders), for
// tests that count every request a screen above the board sends; the configuration as open().
HomeController& openIdle(const QString& configJson = {});
// Leaves every screen, as signing out does, and releases the board.
void signOut();

using signed_in::config;

inline void signInOwner(HomeController& home) {
    signed_in::signInOwner(home.signedIn);
}
inline void signInEmployee(HomeController& home, const OptText& modules, bool hasRole = true) {
    signed_in::signInEmployee(home.signedIn, modules, hasRole);
}
// Who is signed in, by the words of signed_in::signIn.
inline void signIn(HomeController& home, const QString& who) {
    signed_in::signIn(home.signedIn, who);
}

} // namespace board
