#pragma once

#include <QCoroTask>
#include <QPointer>

class SignedInState;

// The bars' refresh: a new token from the remembered sign-in when there is one, then whoever shows
// the signed-in data (the board) reloads it with whichever signed-in client is current, even when
// the silent sign-in failed.
QCoro::Task<> refreshBoard(QPointer<SignedInState> state);
