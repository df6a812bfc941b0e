#pragma once

#include "app/modules/home/home_controller.h"

#include <QString>

// Puts a board on the route stack the way the application does, by entering "/home", and shapes
// the signed-in state the rules read.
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

// A configuration read from a JSON object's text, the way the back-end sends it.
ConfigModel config(const char* json);

void signInOwner(HomeController& home);
// An employee whose role's modules text is `modules`; no role at all when `hasRole` is false.
void signInEmployee(HomeController& home, const OptText& modules, bool hasRole = true);
// Who is signed in, by a word: "owner", "unknown" (the profile not read yet), "no role",
// "no modules", or else an employee whose modules text is `who`.
void signIn(HomeController& home, const QString& who);

} // namespace board
