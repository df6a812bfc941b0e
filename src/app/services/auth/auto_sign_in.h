#pragma once

#include <QCoroTask>

// Signs in again with the remembered sign-in. True when one exists and the back-end accepted it,
// the signed-in client then being ready; false otherwise, failures included.
QCoro::Task<bool> autoSignIn();
