#pragma once

#include "support/core/await.h"
#include "support/core/fake_backend.h"

#include <qcoro/qcorotask.h>

namespace pos::test {

// A fake back-end serving as the API, with a signed-in client whose token is kToken.
class SignedInBackend {
public:
    static constexpr const char* kToken = "t0k3n";
    static constexpr const char* kBearer = "Bearer t0k3n";

    SignedInBackend();

    FakeBackend backend;
};

// Runs the task to its end and hands back its result or rethrows its error.
template <class T> T run(QCoro::Task<T> task) {
    return await(std::move(task));
}

// The same for a task without result.
void run(QCoro::Task<> task);

// A raw JSON reply.
ScriptedReply json(int status, QByteArray body);

} // namespace pos::test
