#pragma once

#include <QtGlobal>

// Switches an employee between active and inactive without waiting. The reply is not read: the
// card shows the switch as the user left it, and the next reload shows the back-end's state.
void changeUserStatus(qint64 id);
