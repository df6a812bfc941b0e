#include "app/core/functions/refresh_board.h"

#include "app/services/auth/auto_sign_in.h"
#include "app/services/session/signed_in_state.h"

QCoro::Task<> refreshBoard(QPointer<SignedInState> state) {
    co_await autoSignIn();
    if (!state)
        co_return;
    Q_EMIT state->refreshed();
}
