#pragma once

#include "app/services/session/signed_in_state.h"

#include <QString>

// A signed-in state registered alone, with no board on the route stack and no request sent: what
// the rules, the settings and the totals read. Who is signed in is one word.
namespace signed_in {

// A fresh stack whose one entry registers the state; the configuration is read from
// `configJson`, none loaded when it is empty.
SignedInState& open(const QString& configJson = {});
// Empties the stack, as signing out does, and releases the state.
void signOut();

// A configuration read from a JSON object's text, the way the back-end sends it.
ConfigModel config(const char* json);

void signInOwner(SignedInState& state);
// An employee whose role's modules text is `modules`; no role at all when `hasRole` is false.
void signInEmployee(SignedInState& state, const OptText& modules, bool hasRole = true);
// Who is signed in, by a word: "owner", "unknown" (the profile not read yet), "no role",
// "no modules", or else an employee whose modules text is `who`.
void signIn(SignedInState& state, const QString& who);

} // namespace signed_in
