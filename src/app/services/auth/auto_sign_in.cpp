#include "app/services/auth/auto_sign_in.h"

// Nothing is remembered yet: every start goes through the sign-in screen.
QCoro::Task<bool> autoSignIn() {
    co_return false;
}
