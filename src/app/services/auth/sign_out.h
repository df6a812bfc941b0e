#pragma once

// Signing out, wherever it is offered: after the user confirms, the remembered sign-in is
// forgotten, the signed-in client dropped (no request leaves with the old token), and the
// application starts over at the splash screen, which then opens the sign-in screen.
void signOut();
