#pragma once

#include <QCoroTask>
#include <QPointer>

class HomeController;

// The bars' refresh: a new token from the remembered sign-in when there is one, then the board
// reloads with whichever signed-in client is current, even when the silent sign-in failed.
QCoro::Task<> refreshBoard(QPointer<HomeController> home);
